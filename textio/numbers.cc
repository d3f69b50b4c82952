#include "textio/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "textio/errors.h"
#include "textio/input.h"

namespace textio {
namespace {

bool starts_with_sign(std::string_view text) { return !text.empty() && (text[0] == '+' || text[0] == '-'); }

template <class T>
Number<T> parse_integer(std::string_view text) {
  Number<T> number;
  std::size_t sign_length = text.starts_with('+') ? 1 : 0;
  std::string_view rest = text.substr(sign_length);
  if (sign_length == 1 && starts_with_sign(rest)) return number;
  auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number.value);
  if (end == rest.data()) return number;
  number.length = sign_length + static_cast<std::size_t>(end - rest.data());
  number.status = error == std::errc{} ? NumberStatus::ok : NumberStatus::out_of_range;
  return number;
}

bool is_hex_digit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// "0x" followed by a hexadecimal digit, or by a point and one.
bool starts_hexadecimal(std::string_view text) {
  if (text.size() < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return false;
  return is_hex_digit(text[2]) || (text[2] == '.' && text.size() > 3 && is_hex_digit(text[3]));
}

// from_chars reports both overflow and underflow as out of range; strtod
// tells them apart and gives the correctly rounded tiny value.
double underflowed_value(std::string_view digits) {
  std::string copy(digits);
  return std::strtod(copy.c_str(), nullptr);
}

}  // namespace

Number<std::int32_t> parse_int32(std::string_view text) { return parse_integer<std::int32_t>(text); }

Number<std::int64_t> parse_int64(std::string_view text) { return parse_integer<std::int64_t>(text); }

Number<double> parse_double(std::string_view text) {
  Number<double> number;
  bool negative = starts_with_sign(text) && text[0] == '-';
  std::size_t sign_length = starts_with_sign(text) ? 1 : 0;
  std::string_view rest = text.substr(sign_length);
  if (starts_with_sign(rest)) return number;
  bool hexadecimal = starts_hexadecimal(rest);
  std::size_t prefix_length = hexadecimal ? 2 : 0;
  std::string_view body = rest.substr(prefix_length);
  auto format = hexadecimal ? std::chars_format::hex : std::chars_format::general;
  double magnitude = 0;
  auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), magnitude, format);
  if (end == body.data()) return number;
  number.length = sign_length + prefix_length + static_cast<std::size_t>(end - body.data());
  bool overflowed = false;
  if (error == std::errc::result_out_of_range) {
    magnitude = underflowed_value(rest.substr(0, number.length - sign_length));
    overflowed = std::isinf(magnitude);
  }
  number.value = negative ? -magnitude : magnitude;
  number.status = overflowed                  ? NumberStatus::out_of_range
                  : !std::isfinite(magnitude) ? NumberStatus::not_finite
                                              : NumberStatus::ok;
  return number;
}

namespace {

template <class T>
Number<T> read_number(Input& in, Number<T> (*parse)(std::string_view)) {
  if (!in.skip_space()) return {NumberStatus::end_of_input, T{}, 0};
  Number<T> number = parse(in.peek_token());
  if (number.status == NumberStatus::ok) in.consume(number.length);
  return number;
}

template <class T>
T require_number(Input& in, std::string_view what, Number<T> (*read)(Input&)) {
  Number<T> number = read(in);
  if (number.status != NumberStatus::ok) reject(in, number.status, what);
  return number.value;
}

}  // namespace

Number<std::int32_t> read_int32(Input& in) { return read_number(in, parse_int32); }
Number<std::int64_t> read_int64(Input& in) { return read_number(in, parse_int64); }
Number<double> read_double(Input& in) { return read_number(in, parse_double); }

std::int32_t require_int32(Input& in, std::string_view what) { return require_number(in, what, read_int32); }
std::int64_t require_int64(Input& in, std::string_view what) { return require_number(in, what, read_int64); }
double require_double(Input& in, std::string_view what) { return require_number(in, what, read_double); }

void reject(Input& in, NumberStatus status, std::string_view what) {
  std::string subject(what);
  if (status == NumberStatus::end_of_input)
    throw InputError{in.end_line(), "expected " + subject + ", found end of input"};
  std::string token = quote(in.peek_token());
  switch (status) {
    case NumberStatus::out_of_range:
      throw InputError{in.line(), subject + " out of range: " + token};
    case NumberStatus::not_finite:
      throw InputError{in.line(), "expected a finite " + subject + ", found " + token};
    default:
      throw InputError{in.line(), "expected " + subject + ", found " + token};
  }
}

}  // namespace textio
