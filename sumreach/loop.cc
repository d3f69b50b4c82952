#include "sumreach/loop.h"

#include <charconv>
#include <cmath>
#include <string>

#include "sumreach/reach.h"
#include "textio/errors.h"
#include "textio/integer_run.h"
#include "textio/numbers.h"
#include "textio/rounded.h"

namespace sumreach {
namespace {

// A start value or a target, with its exact integer when it is a whole
// number within exact_limit.
struct Value {
  double real = 0;
  bool exact = false;
  std::int64_t whole = 0;
};

Value from_integer(std::int64_t integer) {
  bool exact = integer >= -exact_limit && integer <= exact_limit;
  return {static_cast<double>(integer), exact, integer};
}

Value from_real(double real) {
  bool exact = std::fabs(real) <= static_cast<double>(exact_limit) && std::trunc(real) == real;
  return {real, exact, exact ? static_cast<std::int64_t>(real) : 0};
}

// Bytes after a run of digits that a floating-point read would take on with
// them ("12.5", "1e3", "0x1p4"); after any other byte the digits are the
// whole number.
bool continues_as_real(std::string_view token, std::size_t digits_end) {
  if (digits_end == token.size()) return false;
  char next = token[digits_end];
  return next == '.' || next == 'e' || next == 'E' || next == 'x' || next == 'X';
}

// Integers are read exactly; anything else, or an integer beyond 64 bits,
// as a double.
textio::Number<Value> parse_value(std::string_view token) {
  textio::Number<std::int64_t> integer = textio::parse_int64(token);
  if (integer.status == textio::NumberStatus::ok && !continues_as_real(token, integer.length))
    return {integer.status, from_integer(integer.value), integer.length};
  textio::Number<double> real = textio::parse_double(token);
  return {real.status, from_real(real.value), real.length};
}

// The value at the front of the next token, not yet consumed.
textio::Number<Value> peek_value(textio::Input& in, const char* what) {
  if (!in.skip_space()) textio::reject(in, textio::NumberStatus::end_of_input, what);
  if (auto plain = textio::parse_plain_integer(in.buffered()))
    return {textio::NumberStatus::ok, from_integer(plain->value), plain->length};
  textio::Number<Value> value = parse_value(in.peek_token());
  if (value.status != textio::NumberStatus::ok) textio::reject(in, value.status, what);
  return value;
}

std::string shortest(double value) {
  char text[32];
  auto result = std::to_chars(text, text + sizeof text, value);
  return {text, result.ptr};
}

// Writes the answer for a pair whose target is the unread token at the
// front of `in`, so that an error can quote it.
void answer(textio::Input& in, const Value& start, const Value& target, textio::Output& out) {
  if (target.real < 0)
    throw textio::InputError{in.line(),
                             "expected a target of 0 or more, found " + textio::quote(in.peek_token())};
  if (start.exact && target.exact) {
    out.write_int(first_term(start.whole, target.whole));
    return;
  }
  double term = first_term_in_steps(start.real, target.real);
  if (!std::isfinite(term))
    throw textio::InputError{in.line(), "no finite answer for start value " + shortest(start.real) +
                                            " and target " + textio::quote(in.peek_token())};
  textio::write_rounded(out, term);
}

}  // namespace

void answer_pairs(textio::Input& in, textio::Output& out) {
  while (in.skip_space()) {
    textio::Number<Value> start = peek_value(in, "start value");
    in.consume(start.length);
    textio::Number<Value> target = peek_value(in, "target");
    answer(in, start.value, target.value, out);
    in.consume(target.length);
    out.put('\n');
  }
}

}  // namespace sumreach
