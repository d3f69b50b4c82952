/*
 * Checks that the fast reader gives the value and length for each length from 1 to 15, with any
 * sign and each whitespace byte after. It also checks that it declines every other token and reads
 * leading zeros as decimal.
 */
#include "sumreach/plain_integer.h"

#include <gtest/gtest.h>

#include <string>

namespace sumreach {
namespace {

// The padding keeps both eight-byte loads inside the bytes, whatever the token.
const std::string padding(16, ' ');

TEST(ParsePlainInteger, ReadsEveryLengthUpToFifteenDigits) {
  std::string digits = "918273645546372";
  for (std::size_t length = 1; length <= digits.size(); ++length) {
    for (std::string sign : {"", "+", "-"}) {
      for (char after : {' ', '\n', '\t', '\r'}) {
        std::string token = sign;
        token += digits.substr(0, length);
        std::string bytes = token;
        bytes += after;
        bytes += padding;
        auto integer = parse_plain_integer(bytes);
        ASSERT_TRUE(integer) << token;
        EXPECT_EQ(std::stoll(token), integer->value) << token;
        EXPECT_EQ(token.size(), integer->length) << token;
      }
    }
  }
}

TEST(ParsePlainInteger, LeavesEveryOtherTokenToTheOrdinaryRead) {
  for (const std::string& token : std::initializer_list<std::string>{
           "", "-", "+", "x1", "12abc", "12.5", "1e5", "0x10", "12345678.", "1234567890123456", "--1",
           "99999999999999999999", std::string("12\0", 3), "\x80\x80", "123456789:"}) {
    // Fifteen spaces and an "x" make every input long enough to load. So each nullopt here comes
    // from the token itself: too many digits, a non-space after the digits, or no digit.
    EXPECT_FALSE(parse_plain_integer(token + padding.substr(1) + "x")) << token;
  }
  EXPECT_FALSE(parse_plain_integer("12 "));  // too close to the end to load eight bytes at a time
}

// A leading zero is not an octal prefix, and the length counts the sign.
TEST(ParsePlainInteger, KeepsLeadingZerosDecimal) {
  auto integer = parse_plain_integer("-007 " + padding);
  ASSERT_TRUE(integer);
  EXPECT_EQ(-7, integer->value);
  EXPECT_EQ(4U, integer->length);
}

}  // namespace
}  // namespace sumreach
