#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace textio {

// Decimal digits written straight into a buffer, eight at a time, for answer
// lines built in bulk: no bounds checks, no divisions in a loop.

inline constexpr std::array<std::uint64_t, 20> powers_of_ten = [] {
  std::array<std::uint64_t, 20> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

// The number of decimal digits of `value` (1 for 0).
inline int decimal_length(std::uint64_t value) {
  // bit_width * log10(2), then one correction; 0 counts as 1.
  std::uint64_t nonzero = value | 1;
  auto guess = static_cast<std::size_t>((std::bit_width(nonzero) * 1233) >> 12);
  return static_cast<int>(guess) + (nonzero >= powers_of_ten[guess] ? 1 : 0);
}

// The eight decimal digits of `value` (below 10^8) as ASCII, the first digit
// in the lowest byte: split into halves of four digits, then pairs, then
// digits, each step dividing every lane at once by a multiplication.
inline std::uint64_t eight_digits(std::uint64_t value) {
  std::uint64_t lanes = value / 10000 | (value % 10000) << 32;
  std::uint64_t hundreds = ((lanes * 10486) >> 20) & 0x0000007F0000007FULL;
  lanes = hundreds | (lanes - hundreds * 100) << 16;
  std::uint64_t tens = ((lanes * 103) >> 10) & 0x000F000F000F000FULL;
  lanes = tens | (lanes - tens * 10) << 8;
  return lanes | 0x3030303030303030ULL;
}

// Writes the last `count` (1 to 8) of the eight digits of `value` at `at`,
// storing eight bytes; returns the end.
inline char* put_digits(char* at, std::uint64_t value, int count) {
  std::uint64_t digits = eight_digits(value) >> (8 * (8 - count));
  std::memcpy(at, &digits, sizeof digits);
  return at + count;
}

// Writes `value` in decimal at `at`, which must have room for 24 bytes;
// returns the end of the digits.
inline char* format_uint(char* at, std::uint64_t value) {
  constexpr std::uint64_t eight = 100000000;
  int length = decimal_length(value);
  if (length <= 8) return put_digits(at, value, length);
  if (length <= 16) {
    at = put_digits(at, value / eight, length - 8);
    return put_digits(at, value % eight, 8);
  }
  at = put_digits(at, value / (eight * eight), length - 16);
  at = put_digits(at, value / eight % eight, 8);
  return put_digits(at, value % eight, 8);
}

// As format_uint, with a minus sign for a negative value. The sign is
// written always and kept only when needed: signs of answers are as good as
// random, and a branch on them would mostly guess wrong.
inline char* format_int(char* at, std::int64_t value) {
  bool negative = value < 0;
  auto magnitude = static_cast<std::uint64_t>(value);
  *at = '-';
  return format_uint(at + (negative ? 1 : 0), negative ? 0 - magnitude : magnitude);
}

}  // namespace textio
