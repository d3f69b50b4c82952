/*
 * Checks that read_real fills `whole` with the exact value of a token that denotes a whole number
 * within 63 bits, and leaves it empty for fractions and for whole numbers beyond that. The first
 * test uses a table of spellings; the second writes random magnitudes in seven ways. Every read is
 * repeated over several chunk sizes, so cutting a token across buffer boundaries must not change
 * the result.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

#include "textio/input.h"
#include "textio/numbers.h"

namespace textio {
namespace {

// Each size is given to Input as its chunk, from single bytes up to more than any text here holds.
const std::size_t chunk_sizes[] = {1, 2, 3, 5, 64, 1 << 20};

// The status must be ok even for rows that expect no whole, so those rows still have to read as
// numbers.
std::optional<std::int64_t> whole_of(std::string_view text, std::size_t chunk) {
  Input in(text, chunk);
  Number<Real> number = read_real(in);
  EXPECT_EQ(NumberStatus::ok, number.status) << text;
  return number.value.whole;
}

TEST(ReadReal, GivesTheExactWholeNumberHoweverWritten) {
  struct Row {
    const char* text;
    std::optional<std::int64_t> whole;
  };
  // -most is whole, but "-9223372036854775808" is not: its magnitude 2^63 is past 63 bits,
  // although INT64_MIN could hold it.
  constexpr std::int64_t most = INT64_MAX;
  const Row rows[] = {
      {"12", 12},
      {"+12", 12},
      {"-12", -12},
      {"0012", 12},
      {"12.", 12},
      {"12.000", 12},
      {"1.2e1", 12},
      {"120e-1", 12},
      {"0.000000000000000000000000000012e30", 12},
      {"1200000000000000000000000e-23", 12},
      {"0x1p4", 16},
      {"0x10", 16},
      {"0X.8P5", 16},
      {"0xc", 12},
      {"0x1.8p1", 3},
      {"0x0.0000000000000001p64", 1},
      {"0x10000000000000000p-4", std::int64_t{1} << 60},
      {"-0", 0},
      {"0.0e10", 0},
      {"0e-400", 0},
      {"-0x0p99", 0},
      {"12abc", 12},
      {"1e+", 1},
      {"5.e", 5},
      {"9007199254740993", 9007199254740993},
      {"9007199254740993.0", 9007199254740993},
      {"9.007199254740993e15", 9007199254740993},
      {"1e18", 1000000000000000000},
      {"9223372036854775807", most},
      {"9223372036854775807.000", most},
      {"-9223372036854775807", -most},
      {"0x7fffffffffffffff", most},
      {"0x1p62", std::int64_t{1} << 62},
      // Not whole.
      {"0.5", std::nullopt},
      {".5", std::nullopt},
      {"1e-1", std::nullopt},
      {"1.25e1", std::nullopt},
      {"1.20", std::nullopt},
      {"0x1p-1", std::nullopt},
      {"0x1.8p0", std::nullopt},
      {"0x1.000000000000000001p60", std::nullopt},
      {"12.000000000000000000001", std::nullopt},
      {"1e-400", std::nullopt},
      // Whole, beyond 63 bits.
      {"1e19", std::nullopt},
      {"9223372036854775808", std::nullopt},
      {"-9223372036854775808", std::nullopt},
      {"9.223372036854775808e18", std::nullopt},
      {"0x8000000000000000", std::nullopt},
      {"0x1p63", std::nullopt},
      {"0xfffffffffffffffe0p-4", std::nullopt},
      {"123456789012345678901234567890", std::nullopt},
  };
  // Every row is read at every chunk size.
  for (const Row& row : rows) {
    for (std::size_t chunk : chunk_sizes)
      EXPECT_EQ(row.whole, whole_of(row.text, chunk)) << row.text << " " << chunk;
  }
}

std::string hex(std::uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(value));
  return text;
}

// Every whole number below 2^63, in the ways a token can write it.
TEST(ReadReal, ReadsEveryWholeNumberWrittenEveryWay) {
  // The fixed seed makes a failing text repeat from run to run.
  std::mt19937_64 random(5);
  for (int trial = 0; trial < 20000; ++trial) {
    // Shifting by 1 to 63 gives magnitudes below 2^63, with every bit length from 0 to 63.
    std::uint64_t magnitude = random() >> (1 + random() % 63);
    bool negative = random() % 2 == 0;
    std::string sign = negative ? "-" : "";
    std::string digits = std::to_string(magnitude);
    auto point = static_cast<std::ptrdiff_t>(random() % (digits.size() + 1));
    std::size_t zeros = random() % 30;
    // The trailing zero bits move into a binary exponent, as in 40 = 0x28 written as "0x5p3". The
    // 1 << 63 bit caps zero at shift 63, so it is written "0x0p63".
    int shift = std::countr_zero(magnitude | std::uint64_t{1} << 63);
    // The third form moves the point and restores it by exponent, as in "12345" at point 2 written
    // as "12.345e3". The fourth adds zeros and divides them away.
    const std::string texts[] = {
        sign + digits,
        sign + digits + "." + std::string(zeros, '0'),
        sign + digits.substr(0, static_cast<std::size_t>(point)) + "." +
            digits.substr(static_cast<std::size_t>(point)) + "e" +
            std::to_string(static_cast<std::ptrdiff_t>(digits.size()) - point),
        sign + digits + std::string(zeros, '0') + "e-" + std::to_string(zeros),
        sign + "0x" + hex(magnitude),
        sign + "0x" + hex(magnitude >> shift) + "p" + std::to_string(shift),
        sign + "0x" + hex(magnitude) + "." + std::string(zeros, '0') + "p0",
    };
    // Negating is exact, since the magnitude is below 2^63.
    auto whole = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    for (const std::string& text : texts) {
      Input in(text, 1 + random() % 64);
      Number<Real> number = read_real(in);
      ASSERT_EQ(NumberStatus::ok, number.status) << text;
      ASSERT_EQ(whole, number.value.whole) << text;
      // A peek of -1 means the read took the whole token and nothing is left.
      ASSERT_EQ(-1, in.peek()) << text;
    }
    // A 1 after the zeros makes the value not whole, however many zeros come first.
    std::string fraction = sign + digits + "." + std::string(zeros, '0') + "1";
    Input in(fraction);
    ASSERT_EQ(std::nullopt, read_real(in).value.whole) << fraction;
  }
}

}  // namespace
}  // namespace textio
