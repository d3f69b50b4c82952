/*
 * Checks BigInt's chunked reader against a one-digit-at-a-time sum for lengths around its chunk
 * sizes, with and without a scale. It also checks that empty digits read as zero, that decimal()
 * writes a sign and zero-padded chunks, and that bad digits or radixes throw.
 */
#include "sumreach/big_int.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace sumreach {
namespace {

using boost::multiprecision::cpp_int;

// The value of digits in radix 2 or 10, a digit at a time.
cpp_int digit_by_digit(const std::string& digits, int radix) {
  // The reference value: one multiply per digit, so any slip at a chunk boundary in BigInt shows
  // up as a mismatch.
  cpp_int value = 0;
  for (char c : digits) value = value * radix + (c - '0');
  return value;
}

// The reader takes the digits in chunks of 19 decimal digits or 63 bits:
// lengths either side of one and two chunks, with and without a scale.
TEST(BigInt, ReadsDigitsOfEveryLengthAroundAChunk) {
  const std::string decimal = "9876543210123456789098765432101234567890987654321";
  const std::string bits = "1101001110001111000011111000001111110000001111111000000011111111";
  // 19 and 63 are the decimal and binary chunk sizes, and 38 to 40 and 126 to 128 sit around two
  // chunks. The decimal string has 49 digits, so lengths from 62 up test only radix 2.
  for (unsigned length : {1u, 18u, 19u, 20u, 37u, 38u, 39u, 40u, 62u, 63u, 64u, 126u, 127u, 128u}) {
    for (unsigned exponent : {0u, 1u, 70u}) {
      for (bool negative : {false, true}) {
        cpp_int sign = negative ? -1 : 1;
        if (length <= decimal.size()) {
          const std::string digits = decimal.substr(0, length);
          // The reference scales by appending zeros, so the constructor's squaring loop for
          // 10^exponent is checked by separate means.
          EXPECT_EQ(sign * digit_by_digit(digits + std::string(exponent, '0'), 10),
                    BigInt(negative, digits, 10, exponent).value())
              << digits << "e" << exponent;
        }
        // Doubling the 64 bits gives 128, enough for the longest length.
        const std::string binary = (bits + bits).substr(0, length);
        EXPECT_EQ(sign * (digit_by_digit(binary, 2) << exponent),
                  BigInt(negative, binary, 2, exponent).value())
            << binary << "p" << exponent;
      }
    }
  }
}

TEST(BigInt, ReadsNoDigitsAsZero) {
  EXPECT_EQ("0", BigInt(false, "", 10, 300).decimal());
  EXPECT_EQ("0", BigInt(true, "", 2, 1000).decimal());
}

TEST(BigInt, WritesItsDecimalDigitsWithASign) {
  // 2^70 has 22 digits: a top chunk "118" and one full 19-digit chunk.
  EXPECT_EQ("-1180591620717411303424", BigInt(true, "1", 2, 70).decimal());
  EXPECT_EQ("-9223372036854775808", BigInt(std::numeric_limits<std::int64_t>::min()).decimal());
  // 10^20 leaves a lower chunk of 0, which must be padded to 19 zeros after the top chunk "10".
  EXPECT_EQ("100000000000000000000", BigInt(false, "1", 10, 20).decimal());
}

TEST(BigInt, RejectsWhatIsNotItsDigits) {
  EXPECT_THROW(BigInt(false, "12a", 10, 0), std::invalid_argument);
  EXPECT_THROW(BigInt(false, "102", 2, 0), std::invalid_argument);
  // Radix 16 is refused before any digit is looked at.
  EXPECT_THROW(BigInt(false, "12", 16, 0), std::invalid_argument);
}

}  // namespace
}  // namespace sumreach
