/*
 * Compares format_uint and format_int with std::to_chars on boundary values, then on 100000 values
 * from a fixed seed each, so a failing value recurs on every run.
 */
#include "textio/digits.h"

#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace textio {
namespace {

template <class T>
std::string expected_text(T value) {
  char text[32];
  return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

std::string formatted(std::uint64_t value) {
  char text[48];
  return {text, format_uint(text, value)};
}

std::string formatted(std::int64_t value) {
  char text[48];
  return {text, format_int(text, value)};
}

// Every length, and both sides of every power of ten.
std::vector<std::uint64_t> boundary_values() {
  std::vector<std::uint64_t> values{0, std::numeric_limits<std::uint64_t>::max()};
  // The bound keeps power * 10 from overflowing: the last power is 10^18, and max adds the one
  // 20-digit length.
  for (std::uint64_t power = 1; power <= std::numeric_limits<std::uint64_t>::max() / 10; power *= 10) {
    values.insert(values.end(), {power - 1, power, power + 1, power * 10 - 1});
  }
  return values;
}

TEST(FormatUint, WritesEveryLengthAsToCharsDoes) {
  for (std::uint64_t value : boundary_values()) EXPECT_EQ(expected_text(value), formatted(value));
  std::mt19937_64 random(5);
  for (int i = 0; i < 100000; ++i) {
    // A random shift spreads values over every bit width; unshifted 64-bit values would nearly all
    // have 19 or 20 digits.
    std::uint64_t value = random() >> (random() % 64);
    ASSERT_EQ(expected_text(value), formatted(value));
  }
}

TEST(FormatInt, WritesTheSignOnlyForNegativeValues) {
  for (std::int64_t value :
       {std::int64_t{0}, std::int64_t{-1}, std::int64_t{7}, std::int64_t{-183},
        std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
    EXPECT_EQ(expected_text(value), formatted(value));
  }
  std::mt19937_64 random(6);
  for (int i = 0; i < 100000; ++i) {
    // Shifting a signed value keeps its sign, so negative values of every width appear as well.
    auto value = static_cast<std::int64_t>(random()) >> (random() % 64);
    ASSERT_EQ(expected_text(value), formatted(value));
  }
}

}  // namespace
}  // namespace textio
