#include "digitmul/spmul.h"

#include "digitmul/limbs.h"
#include "digitmul/multiply.h"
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

// The product text of spmul, written into `text`, whose room is kept from
// one pair to the next.
std::string_view product_text(std::string_view a, std::string_view b, std::string& text) {
  Limbs product = multiply(to_limbs(a), to_limbs(b));
  text.resize(a.size() + b.size());
  write_digits(product, text.data(), text.size());
  std::string_view digits = text;
  return digits.front() == '0' ? digits.substr(1) : digits;
}

}  // namespace

std::string spmul(std::string_view a, std::string_view b) {
  std::string text;
  return std::string(product_text(a, b, text));
}

void multiply_pairs(textio::Input& in, textio::Output& out) {
  std::string first, text;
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
      out.write(product_text(first, second, text));
      out.put('\n');
    }
    in.consume(second.size());
  }
}

}  // namespace digitmul
