/*
 * Checks write_rounded against snprintf's "%.0f". A table covers signed zeros, exact halves and
 * the edges near 2^52 and 2^63, and a random sweep compares over many values.
 */
#include "textio/rounded.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

namespace textio {
namespace {

// The flush is needed for the written bytes to reach `sink` before it is returned.
std::string rounded(double value) {
  std::string sink;
  Output out(sink, 64);
  write_rounded(out, value);
  out.flush();
  return sink;
}

// 400 bytes hold DBL_MAX's 309 digits, a sign and the terminator.
std::string printed(double value) {
  char text[400];
  int length = std::snprintf(text, sizeof text, "%.0f", value);
  return {text, static_cast<std::size_t>(length)};
}

TEST(WriteRounded, WritesWhatTheFormatterWrites) {
  struct Row {
    double value;
    const char* text;
  };
  // Halves go to the even neighbor, for example 2.5 to "2". 4503599627370495.5, which is 2^52 -
  // 0.5, goes to 2^52. The literal 9007199254740993.0 is already 2^53 as a double.
  for (Row row : std::initializer_list<Row>{{0.0, "0"},
                                            {-0.0, "-0"},
                                            {0.4, "0"},
                                            {-0.4, "-0"},
                                            {0.5, "0"},
                                            {-0.5, "-0"},
                                            {1.5, "2"},
                                            {2.5, "2"},
                                            {3.5, "4"},
                                            {-2.5, "-2"},
                                            {2.6, "3"},
                                            {0.49999999999999994, "0"},
                                            {4503599627370495.5, "4503599627370496"},
                                            {4503599627370494.5, "4503599627370494"},
                                            {-4503599627370495.5, "-4503599627370496"},
                                            {4503599627370497.0, "4503599627370497"},
                                            {9007199254740993.0, "9007199254740992"},
                                            {0x1p63, "9223372036854775808"},
                                            {-0x1p63, "-9223372036854775808"},
                                            {0x1p64, "18446744073709551616"},
                                            {1e22, "10000000000000000000000"},
                                            {DBL_MIN, "0"},
                                            {-DBL_TRUE_MIN, "-0"}}) {
    EXPECT_EQ(row.text, rounded(row.value)) << row.value;
  }
  // DBL_MAX is past 2^63, so it takes the to_chars path.
  EXPECT_EQ(printed(DBL_MAX), rounded(DBL_MAX));
  EXPECT_EQ(printed(-DBL_MAX), rounded(-DBL_MAX));
}

TEST(WriteRounded, AgreesWithTheFormatterOnRandomDoubles) {
  std::mt19937_64 random(7);
  // Scaling 53-bit integers by 2^-60 to 2^70 gives values on both sides of 2^52 and 2^63.
  std::uniform_int_distribution<int> exponent(-60, 70);
  for (int i = 0; i < 100000; ++i) {
    // Non-finite bit patterns are skipped, because write_rounded requires a finite value.
    double any_bits = std::bit_cast<double>(random());
    if (std::isfinite(any_bits)) {
      ASSERT_EQ(printed(any_bits), rounded(any_bits)) << any_bits;
    }
    double scaled = std::ldexp(static_cast<double>(random() >> 11), exponent(random)) * (i % 2 ? 1 : -1);
    ASSERT_EQ(printed(scaled), rounded(scaled)) << scaled;
    // The results are whole numbers in [-2^51, 2^51) plus 0.5. They are exact halves, because the
    // ulp there is at most 0.5.
    double half = static_cast<double>(static_cast<std::int64_t>(random() >> 12) - (1LL << 51)) + 0.5;
    ASSERT_EQ(printed(half), rounded(half)) << half;
  }
}

}  // namespace
}  // namespace textio
