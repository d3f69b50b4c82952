#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace textio {

class Input;

// A line of the input: its 1-based number within the input it belongs to,
// an index into the names of Sources (0 for input held in memory).
struct Location {
  std::int64_t line = 1;
  std::size_t source = 0;
};

// Input that cannot be answered: reported as "PROGRAM: line N: MESSAGE",
// "PROGRAM: FILE:N: MESSAGE" when the input came from a named file, or
// "PROGRAM: (standard input):N: MESSAGE" for standard input among named
// files.
struct InputError {
  Location where;
  std::string message;
};

// A failed read(2) or write(2): reported as "PROGRAM: ACTION error: REASON".
struct SystemError {
  const char* action;
  int error;
};

// How many bytes of a token an error quotes at the most.
inline constexpr std::size_t longest_quote = 40;

// The token between two `mark`s, safe to show on a terminal: at most
// longest_quote of its bytes, cut before a UTF-8 character that would pass
// them, with "..." after the closing mark when it was cut; control
// characters, bytes that are not UTF-8, the backslash and the mark escaped
// as \xHH, \\ and \".
std::string quote(std::string_view token, char mark = '"');

// A file's name as coreutils' diagnostics (cat's, say) quote it, so that no
// byte of it reaches a terminal raw: as it is where a shell would read it
// so (a.txt, données); else in single quotes ('a b.txt', '' for the empty
// name), with each control, byte that is not UTF-8 or character that is
// not printable in a $'...' segment of C escapes ('x'$'\033''[2Jy'); in
// double quotes when it holds a single quote and nothing that double
// quotes would change ("it's").
std::string quote_file_name(std::string_view name);

// Throws the InputError "expected WHAT, found QUOTE" for the token being
// read or just read (or "found end of input", on the line where the input
// ended). Reads at most a few bytes more, to quote the token.
[[noreturn]] void reject(Input& in, std::string_view what);

}  // namespace textio
