#include "digitmul/loop.h"

#include <string>

#include "digitmul/limbs.h"
#include "digitmul/spmul.h"
#include "textio/bytes.h"
#include "textio/errors.h"

namespace digitmul {
namespace {

// The next token, checked to be a digit string but not consumed. Scans
// the buffered bytes directly; only a token that may go on past them is
// left to the input to gather whole.
std::string_view read_operand(textio::Input& in) {
  std::string_view bytes = in.buffered();
  std::size_t digits = leading_digits(bytes);
  if (digits > 0 && digits < bytes.size() && textio::is_space(bytes[digits])) return bytes.substr(0, digits);
  std::string_view token = in.peek_token();
  if (!is_digit_string(token)) {
    throw textio::InputError{in.line(), "expected a decimal digit string, found " + textio::quote(token)};
  }
  return token;
}

}  // namespace

void multiply_pairs(textio::Input& in, textio::Output& out) {
  std::string first, room;
  while (in.skip_space()) {
    first = read_operand(in);
    in.consume(first.size());
    if (!in.skip_space()) {
      throw textio::InputError{in.end_line(), "expected a second operand, found end of input"};
    }
    std::string_view second = read_operand(in);
    if (first == "0" || second == "0") {
      out.write("0\n");
    } else {
      out.write(spmul(first, second, room));
      out.put('\n');
    }
    in.consume(second.size());
  }
}

}  // namespace digitmul
