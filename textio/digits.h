#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace textio {

// Decimal digits written straight into a buffer, eight at a time, for answer
// lines built in bulk: no bounds checks, no divisions in a loop.

// Eight digits are built in a word, the first in the lowest byte, and stored
// as eight bytes: that byte order is the machine's only on little-endian ones.
static_assert(std::endian::native == std::endian::little, "digits are stored as little-endian words");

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

// The four ASCII digits of every number below 10^4, the first digit in the
// lowest byte: one lookup in place of a chain of divisions.
inline constexpr std::array<std::uint32_t, 10000> four_digits = [] {
  std::array<std::uint32_t, 10000> digits{};
  for (std::uint32_t i = 0; i < digits.size(); ++i) {
    digits[i] = (0x30U + i / 1000) | (0x30U + i / 100 % 10) << 8 | (0x30U + i / 10 % 10) << 16 |
                (0x30U + i % 10) << 24;
  }
  return digits;
}();

// The eight decimal digits of `value` (below 10^8) as ASCII, the first digit
// in the lowest byte.
inline std::uint64_t eight_digits(std::uint64_t value) {
  return four_digits[value / 10000] | std::uint64_t{four_digits[value % 10000]} << 32;
}

// The value of eight decimal digits already reduced to 0 to 9, one a byte,
// the first in the lowest byte: pairs, then quads, then the whole, each
// step one multiplication on the packed word.
inline std::uint32_t eight_digits_value(std::uint64_t digits) {
  digits = digits * 10 + (digits >> 8);
  return static_cast<std::uint32_t>(((digits & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32)) +
                                     ((digits >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32))) >>
                                    32);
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

// Writes the line "A B" at `at`, which must have room for 50 bytes;
// returns its end.
inline char* format_pair(char* at, std::int64_t a, std::int64_t b) {
  at = format_int(at, a);
  *at++ = ' ';
  at = format_int(at, b);
  *at++ = '\n';
  return at;
}

}  // namespace textio
