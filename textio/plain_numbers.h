#pragma once

#include <bit>
#include <cfloat>
#include <cstdint>
#include <optional>

#include "textio/digits.h"
#include "textio/scan.h"

namespace textio {

// The common number tokens, read inline by the readers' fast paths from
// buffered bytes; anything else is read byte by byte, out of line.

// A sign and at most 19 digits, whose end lies 24 bytes or more before the
// end of the buffer, read eight digits at a time.
struct PlainInteger {
  std::uint64_t magnitude = 0;
  bool negative = false;
  const char* end = nullptr;  // the byte after the digits
};

// The value of the `count` (1 to 8) leading digits of `word`.
inline std::uint64_t value_of_leading(std::uint64_t word, int count) {
  std::uint64_t digits = (word - 0x3030303030303030ULL) << 8 * (8 - count);  // leading zeros shifted in
  return eight_digits_value(digits);
}

// False for anything but a plain token at `p`.
inline bool read_plain_integer(const char* p, const char* limit, PlainInteger& number) {
  // Branch-free: signs are as good as random from one token to the next.
  number.negative = *p == '-';
  const char* digits = p + ((*p == '-') | (*p == '+'));
  if (limit - digits < 24) return false;
  std::uint64_t value = 0;
  int total = 0;
  for (int word = 0; word < 3; ++word) {
    std::uint64_t bytes = load_word(digits + total);
    int count = leading_digit_count(bytes);
    if (count > 0)
      value = value * powers_of_ten[static_cast<std::size_t>(count)] + value_of_leading(bytes, count);
    total += count;
    if (count < 8) break;
  }
  if (total == 0 || total > 19) return false;
  number.magnitude = value;
  number.end = digits + total;
  return true;
}

// A sign and at most 19 digits with at most one point among them, whose
// integer is below 2^53, followed within the buffer by a byte that cannot
// go on the number. Such a value is the quotient of two doubles that hold
// their integers exactly, so one division rounds it correctly, as strtod
// does. Signs are set without branches: they are as good as random.
struct PlainReal {
  double value = 0;
  std::optional<std::int64_t> whole;  // when the fraction is all zeros
  const char* end = nullptr;
};

inline bool read_plain_real(const char* p, const char* limit, PlainReal& real) {
  // The division must round to double, not to a wider format.
  if constexpr (FLT_EVAL_METHOD != 0) return false;
  // Room for read_plain_integer and a fraction of up to 19 digits.
  PlainInteger integer;
  if (limit - p < 48 || !read_plain_integer(p, limit, integer)) return false;
  const char* end = integer.end;
  std::uint64_t digits = integer.magnitude;
  std::size_t decimals = 0;
  bool fraction_is_zero = true;
  if (*end == '.') {
    // Fractions are short: digit by digit beats eight at a time here.
    auto integer_digits =
        static_cast<std::size_t>(end - p) - static_cast<std::size_t>((*p == '-') | (*p == '+'));
    for (++end; is_digit(*end); ++end, ++decimals) {
      if (integer_digits + decimals == 19) return false;
      digits = digits * 10 + static_cast<std::uint64_t>(*end - '0');
      fraction_is_zero &= *end == '0';
    }
  }
  char next = *end;
  if (next == 'e' || next == 'E' || next == 'x' || next == 'X' || digits >= std::uint64_t{1} << 53)
    return false;
  // A whole number needs no division, which costs more than the rest.
  double value = static_cast<double>(static_cast<std::int64_t>(digits));
  if (decimals > 0) value /= static_cast<double>(powers_of_ten[decimals]);
  real.value = std::bit_cast<double>(std::bit_cast<std::uint64_t>(value) |
                                     static_cast<std::uint64_t>(integer.negative) << 63);
  if (fraction_is_zero) {
    auto negative = static_cast<std::int64_t>(integer.negative);
    real.whole = (static_cast<std::int64_t>(integer.magnitude) ^ -negative) + negative;
  }
  real.end = end;
  return true;
}

}  // namespace textio
