#include "textio/real_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "textio/digits.h"
#include "textio/token_bytes.h"

namespace textio {
namespace {

// Where the parts of a number lie in its token.
struct Parts {
  bool negative = false;
  bool hexadecimal = false;
  std::size_t body = 0;  // after the sign and any "0x"
  std::string_view integer, fraction;
  std::int64_t exponent = 0;  // of ten, or of two in the hexadecimal form
  std::size_t length = 0;
};

// True when the letters at `i` spell `word`, in either case.
bool spells(TokenBytes& at, std::size_t i, std::string_view word) {
  for (std::size_t k = 0; k < word.size(); ++k) {
    if ((at[i + k] | 0x20) != word[k]) return false;
  }
  return true;
}

// An optional sign and digits; the exponent counts only when a digit
// follows its letter, as strtod takes it. Saturates far beyond any double.
std::size_t scan_exponent(TokenBytes& at, std::size_t i, std::int64_t& exponent) {
  std::size_t j = i + 1;
  bool negative = at[j] == '-';
  if (at[j] == '-' || at[j] == '+') ++j;
  if (!is_digit_byte(at[j])) return i;
  std::int64_t value = 0;
  for (; is_digit_byte(at[j]); ++j) value = std::min<std::int64_t>(value * 10 + (at[j] - '0'), 1'000'000'000);
  exponent = negative ? -value : value;
  return j;
}

// Scans the number at the front of the token; status ok when it has one.
NumberStatus scan(TokenBytes& at, Input& in, Parts& parts) {
  std::size_t i = 0;
  parts.negative = at[0] == '-';
  if (at[0] == '-' || at[0] == '+') i = 1;
  if (spells(at, i, "inf") || spells(at, i, "nan")) return NumberStatus::out_of_range;
  parts.hexadecimal = at[i] == '0' && (at[i + 1] | 0x20) == 'x' &&
                      (is_hex_byte(at[i + 2]) || (at[i + 2] == '.' && is_hex_byte(at[i + 3])));
  if (parts.hexadecimal) i += 2;
  auto is_mantissa_digit = parts.hexadecimal ? is_hex_byte : is_digit_byte;
  parts.body = i;
  std::size_t integer_end = i;
  while (is_mantissa_digit(at[integer_end])) ++integer_end;
  std::size_t fraction_begin = integer_end, fraction_end = integer_end;
  if (at[integer_end] == '.') {
    fraction_begin = fraction_end = integer_end + 1;
    while (is_mantissa_digit(at[fraction_end])) ++fraction_end;
  }
  if (integer_end == i && fraction_end == fraction_begin) return NumberStatus::not_a_number;
  std::size_t end = fraction_end;
  if ((at[end] | 0x20) == (parts.hexadecimal ? 'p' : 'e')) end = scan_exponent(at, end, parts.exponent);
  const char* token = in.cursor();
  parts.integer = {token + i, integer_end - i};
  parts.fraction = {token + fraction_begin, fraction_end - fraction_begin};
  parts.length = end;
  return NumberStatus::ok;
}

std::uint64_t digits_value(std::string_view digits, int base) {
  std::uint64_t value = 0;
  for (char c : digits)
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(c - '0');
  return value;
}

// Hexadecimal digits spelled in bits, four to a digit.
std::string bits_of(std::string_view hexadecimal) {
  std::string bits;
  bits.reserve(4 * hexadecimal.size());
  for (char c : hexadecimal) {
    int digit = is_digit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
    for (int bit = 3; bit >= 0; --bit) bits.push_back(static_cast<char>('0' + (digit >> bit & 1)));
  }
  return bits;
}

// The number as significant digits D and a scale s, D * 10^s (or D * 2^s,
// D in bits), when it is whole: trailing zeros move into the scale, and
// the number is whole when the scale is not negative. Zero has no digits.
std::optional<Real::WholeText> whole_text(const Parts& parts) {
  Real::WholeText whole{parts.negative, {}, parts.hexadecimal ? 2 : 10, 0};
  std::string digits = parts.hexadecimal ? bits_of(parts.integer) + bits_of(parts.fraction)
                                         : std::string(parts.integer) + std::string(parts.fraction);
  std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return whole;
  std::size_t last = digits.find_last_not_of('0');
  auto trailing = static_cast<std::int64_t>(digits.size() - 1 - last);
  auto fraction = static_cast<std::int64_t>(parts.fraction.size()) * (parts.hexadecimal ? 4 : 1);
  whole.exponent = parts.exponent - fraction + trailing;
  if (whole.exponent < 0) return std::nullopt;
  whole.digits = digits.substr(first, last - first + 1);
  return whole;
}

// The value of a whole number when it lies within 63 bits.
std::optional<std::int64_t> within_63_bits(const Real::WholeText& whole) {
  auto length = static_cast<std::int64_t>(whole.digits.size()) + whole.exponent;
  if (length > (whole.radix == 2 ? 63 : 19)) return std::nullopt;
  std::uint64_t value = digits_value(whole.digits, whole.radix);
  if (whole.radix == 2) {
    value <<= static_cast<unsigned>(whole.exponent);
  } else {
    value *= powers_of_ten[static_cast<std::size_t>(whole.exponent)];  // below 10^19: no wrap
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
  }
  auto magnitude = static_cast<std::int64_t>(value);
  return whole.negative ? -magnitude : magnitude;
}

// Fills `whole` for a whole number of at most 63 bits and `big` for one
// beyond. Called only for finite numbers: below 2^1024, a whole one has at
// most 309 decimal digits or 1024 bits, scale included.
void set_whole(const Parts& parts, Real& real) {
  std::optional<Real::WholeText> whole = whole_text(parts);
  if (!whole) return;
  real.whole = within_63_bits(*whole);
  if (!real.whole) real.big = std::make_unique<const Real::WholeText>(std::move(*whole));
}

// from_chars reports both overflow and underflow as out of range; strtod
// tells them apart and gives the correctly rounded tiny value.
double strtod_value(std::string_view text) {
  std::string copy(text);
  return std::strtod(copy.c_str(), nullptr);
}

}  // namespace

Number<Real> read_real_text(Input& in) {
  TokenBytes at(in);
  Parts parts;
  NumberStatus status = scan(at, in, parts);
  if (status != NumberStatus::ok) return {status};
  std::string_view token(in.cursor(), parts.length);
  std::string_view body = token.substr(parts.body);
  auto format = parts.hexadecimal ? std::chars_format::hex : std::chars_format::general;
  double magnitude = 0;
  auto result = std::from_chars(body.data(), body.data() + body.size(), magnitude, format);
  if (result.ec == std::errc::result_out_of_range) {
    magnitude = std::fabs(strtod_value(token));
    if (std::isinf(magnitude)) return {NumberStatus::out_of_range};
  }
  Number<Real> number{NumberStatus::ok, {}};
  number.value.value = parts.negative ? -magnitude : magnitude;
  set_whole(parts, number.value);
  in.advance(in.cursor() + parts.length);
  return number;
}

}  // namespace textio
