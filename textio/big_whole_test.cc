/*
 * Tests how read_real spells whole numbers beyond 63 bits: a sign, significant digits with no zero
 * at either end, a radix of 10 for decimal or 2 for hexadecimal, and an exponent, held in
 * Real::WholeText while `whole` stays empty. Fixed rows cover edge spellings and values that stay
 * in `whole` or are not whole; two seeded random tests write one value several ways and require
 * the same spelling; one test rejects values beyond a double.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <tuple>

#include "textio/input.h"
#include "textio/numbers.h"

namespace textio {
namespace {

// The fields of a Real::WholeText, to compare in one expectation.
using Spelled = std::tuple<bool, std::string, int, std::int64_t>;

// Returns nullopt when the value has no big spelling, so a row expecting nullopt covers values
// held in `whole` and values that are not whole alike.
std::optional<Spelled> big_of(const std::string& text, std::size_t chunk) {
  Input in(text, chunk);
  Number<Real> number = read_real(in);
  EXPECT_EQ(NumberStatus::ok, number.status) << text;
  const Real::WholeText* big = number.value.big.get();
  if (!big) return std::nullopt;
  // A big spelling leaves `whole` empty, so no value is held both ways.
  EXPECT_EQ(std::nullopt, number.value.whole) << text;
  return Spelled{big->negative, big->digits, big->radix, big->exponent};
}

TEST(ReadReal, SpellsWholeNumbersBeyond63BitsAsDigitsAndAnExponent) {
  struct Row {
    const char* text;
    std::optional<Spelled> big;
  };
  // 0x1.fffffffffffffp1023 has a one and thirteen f digits, 1 + 52 = 53 one bits, and exponent
  // 1023 - 52 = 971.
  const std::string bits_53(53, '1');
  // Trailing zeros go into the exponent: 1.5e300 keeps 15 with exponent 299, and 123...890 drops
  // its last 0 for exponent 1; hexadecimal becomes bits, so 0x1.8p100 is binary 1.1 times 2^100,
  // bits 11 and exponent 99.
  const Row rows[] = {
      {"9223372036854775808", Spelled{false, "9223372036854775808", 10, 0}},
      {"-9223372036854775808", Spelled{true, "9223372036854775808", 10, 0}},
      {"10000000000000000000", Spelled{false, "1", 10, 19}},
      {"+10000000000000000000.000", Spelled{false, "1", 10, 19}},
      {"1e19", Spelled{false, "1", 10, 19}},
      {"1E19", Spelled{false, "1", 10, 19}},
      {"0.000012e30", Spelled{false, "12", 10, 24}},
      {"1.5e300", Spelled{false, "15", 10, 299}},
      {"-1e300", Spelled{true, "1", 10, 300}},
      {"1e308", Spelled{false, "1", 10, 308}},
      {"1.7976931348623157e308", Spelled{false, "17976931348623157", 10, 292}},
      {"123456789012345678901234567890", Spelled{false, "12345678901234567890123456789", 10, 1}},
      {"99999999999999999999", Spelled{false, "99999999999999999999", 10, 0}},
      {"1e300abc", Spelled{false, "1", 10, 300}},
      {"0x8000000000000000", Spelled{false, "1", 2, 63}},
      {"0x8p60", Spelled{false, "1", 2, 63}},
      {"0X1P1000", Spelled{false, "1", 2, 1000}},
      {"-0x1p1000", Spelled{true, "1", 2, 1000}},
      {"0x1.8p100", Spelled{false, "11", 2, 99}},
      {"0xabcp100", Spelled{false, "1010101111", 2, 102}},
      {"0x.abcp112", Spelled{false, "1010101111", 2, 102}},
      {"0xfffffffffffffffe0p-4", Spelled{false, std::string(63, '1'), 2, 1}},
      {"0x1.fffffffffffffp1023", Spelled{false, bits_53, 2, 971}},
      // Within 63 bits: `whole` holds them.
      {"9223372036854775807", std::nullopt},
      {"0x7fffffffffffffff", std::nullopt},
      {"0x10p-4", std::nullopt},
      {"0e400", std::nullopt},
      // Not whole.
      {"9223372036854775808.5", std::nullopt},
      {"123456789012345678901234567890.000001", std::nullopt},
      {"1.00000000000000000000000000000001e30", std::nullopt},
      {"0x1.00000000000000001p64", std::nullopt},
      {"0x1p-1", std::nullopt},
      {"1e-300", std::nullopt},
  };
  // Chunk sizes from 1 byte to a megabyte split each token across every kind of refill.
  for (const Row& row : rows) {
    for (std::size_t chunk : {1u, 2u, 3u, 5u, 64u, 1u << 20})
      EXPECT_EQ(row.big, big_of(row.text, chunk)) << row.text << " " << chunk;
  }
}

// Past the largest double, whether decimal, hexadecimal or negative, the status is out_of_range.
TEST(ReadReal, RejectsWholeNumbersBeyondADouble) {
  for (const char* text : {"1e309", "0x1p1024", "-2e308"}) {
    Input in(text);
    EXPECT_EQ(NumberStatus::out_of_range, read_real(in).status) << text;
  }
}

// Forces the first and last digit nonzero, so each value has exactly one spelling; `count` must be
// at least 1, and with 1 both writes land on the same digit.
std::string random_digits(std::mt19937_64& random, std::size_t count, const char* alphabet, int base) {
  std::string digits;
  for (std::size_t i = 0; i < count; ++i) digits += alphabet[random() % static_cast<unsigned>(base)];
  digits.front() = alphabet[1 + random() % static_cast<unsigned>(base - 1)];
  digits.back() = alphabet[1 + random() % static_cast<unsigned>(base - 1)];
  return digits;
}

// Decimal significant digits D (no zero at either end) and a scale s,
// written as D followed by s zeros, with zeros after a point, and with the
// point moved and an exponent: each spells D * 10^s.
std::string joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text += part;
  return text;
}

TEST(ReadReal, SpellsEveryHugeDecimalWholeNumberWrittenEveryWay) {
  std::mt19937_64 random(17);
  for (int trial = 0; trial < 3000; ++trial) {
    std::size_t count = 1 + random() % 150;
    std::string digits = random_digits(random, count, "0123456789", 10);
    // Keeping scale below 308 - count keeps the value under 10^308, inside a double.
    auto scale = static_cast<std::int64_t>(random() % (308 - count));
    // At least 21 digits put the value above 2^63: 5 digits with a drawn scale of 3 make 8, so
    // scale becomes 20.
    if (count + static_cast<std::size_t>(scale) < 20) scale = 20;
    std::string sign = random() % 2 ? "-" : "";
    std::string zeros(static_cast<std::size_t>(scale), '0');
    // The point may fall before, inside or after the digits.
    std::size_t point = random() % (count + 1);
    std::string padding(random() % 20, '0');
    // Moving the point back to the end adds count - point: digits 123 with point 1 give
    // 1.23e(scale + 2).
    std::string exponent = std::to_string(scale + static_cast<std::int64_t>(count - point));
    const std::string texts[] = {
        joined({sign, digits, zeros}),
        joined({sign, padding, digits, zeros, ".", padding}),
        joined({sign, digits.substr(0, point), ".", digits.substr(point), "e", exponent}),
        joined({sign, digits, zeros, padding, "e-", std::to_string(padding.size())}),
    };
    // All four spellings, including padded zeros and an exponent that cancels them, must give the
    // same digits and scale.
    for (const std::string& text : texts)
      ASSERT_EQ(Spelled(!sign.empty(), digits, 10, scale), big_of(text, 1 + random() % 64)) << text;
  }
}

// Bits B (a one at either end) and a power of two s, written in
// hexadecimal with the bits lined up on a digit boundary or not.
TEST(ReadReal, SpellsEveryHugeHexadecimalWholeNumberWrittenEveryWay) {
  std::mt19937_64 random(19);
  const char* hex_digits = "0123456789abcdef";
  for (int trial = 0; trial < 3000; ++trial) {
    // Up to 600 bits, with the value kept below 2^1024 and at 2^64 or above by the next two lines.
    std::size_t count = 1 + random() % 600;
    std::string bits = random_digits(random, count, "01", 2);
    auto scale = static_cast<std::int64_t>(random() % (1024 - count));
    if (count + static_cast<std::size_t>(scale) < 64) scale = 64;
    // Pad the bits on the right to whole hexadecimal digits.
    std::size_t pad = (4 - count % 4) % 4;
    std::string padded = bits + std::string(pad, '0');
    std::string hex;
    for (std::size_t i = 0; i < padded.size(); i += 4)
      hex += hex_digits[std::stoi(padded.substr(i, 4), nullptr, 2)];
    // Padding multiplied the bits by 2^pad, so the exponent gives it back: bits 101 pad to hex a,
    // and 101 times 2^s is 0xa times 2^(s - 1).
    auto power = scale - static_cast<std::int64_t>(pad);
    const std::string texts[] = {
        "0x" + hex + "p" + std::to_string(power),
        "0x000" + hex + ".000p" + std::to_string(power),
        "0x" + hex.substr(0, 1) + "." + hex.substr(1) + "p" +
            std::to_string(power + 4 * static_cast<std::int64_t>(hex.size() - 1)),
        "-0x." + hex + "P+" + std::to_string(power + 4 * static_cast<std::int64_t>(hex.size())),
    };
    for (const std::string& text : texts)
      ASSERT_EQ(Spelled(text[0] == '-', bits, 2, scale), big_of(text, 1 + random() % 64)) << text;
  }
}

}  // namespace
}  // namespace textio
