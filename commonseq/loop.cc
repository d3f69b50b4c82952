#include "commonseq/loop.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "commonseq/subsequence.h"
#include "textio/errors.h"

namespace commonseq {
namespace {

struct Cases {
  std::uint64_t caseno = 0;
  SubsequenceLength length;
};

// Solves one pair: raises the case number and writes its case line.
void test(Cases& cases, std::string_view first, std::string_view second, textio::Output& out) {
  std::size_t length = cases.length(first, second);
  ++cases.caseno;
  out.write("Case #");
  out.write_uint(cases.caseno);
  out.write(": you can visit at most ");
  out.write_uint(length);
  out.write(" cities.\n");
}

// The text of the next line, valid until the next read; nullopt at end of
// input. A carriage return ends up in the text unless a newline follows it.
std::optional<std::string_view> read_text(textio::Input& in) {
  long line = in.line();
  std::optional<std::string_view> text = in.read_line();
  if (!text) return text;
  bool ended_by_newline = in.line() > line;
  if (ended_by_newline && !text->empty() && text->back() == '\r') text->remove_suffix(1);
  return text->substr(0, text->find('\0'));
}

}  // namespace

void compare_pairs(textio::Input& in, textio::Output& out) {
  Cases cases;
  std::string first;
  for (;;) {
    long first_line = in.line();
    std::optional<std::string_view> text = read_text(in);
    if (!text || (!text->empty() && text->front() == '#')) return;
    first.assign(*text);
    std::optional<std::string_view> second = read_text(in);
    if (!second) {
      throw textio::InputError{first_line, "expected a second line to pair with line " +
                                               std::to_string(first_line) + ", found end of input"};
    }
    test(cases, first, *second, out);
  }
}

}  // namespace commonseq
