#pragma once

#include <string>
#include <string_view>

namespace textio {

class Input;

// Input that cannot be answered: reported as "PROGRAM: line N: MESSAGE".
struct InputError {
  long line;
  std::string message;
};

// A failed read(2) or write(2): reported as "PROGRAM: ACTION error: REASON".
struct SystemError {
  const char* action;
  int error;
};

// How many bytes of a token an error quotes at the most.
inline constexpr std::size_t longest_quote = 40;

// The token in double quotes, safe to show on a terminal: at most
// longest_quote of its bytes, cut before a UTF-8 character that would pass
// them; control characters, bytes that are not UTF-8, the backslash and the
// double quote escaped as \xHH, \\ and \".
std::string quote(std::string_view token);

// Throws the InputError "expected WHAT, found QUOTE" for the token being
// read or just read (or "found end of input", on the line where the input
// ended). Reads at most a few bytes more, to quote the token.
[[noreturn]] void reject(Input& in, std::string_view what);

}  // namespace textio
