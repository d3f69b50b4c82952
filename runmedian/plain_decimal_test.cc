/*
 * Checks the fast parser bit for bit against strtod on fixed and random tokens. It also checks
 * that every other form is declined.
 */
#include "runmedian/plain_decimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <random>
#include <string>

namespace runmedian {
namespace {

// Parses `token` followed by a space, and checks it against strtod.
void expect_as_strtod(const std::string& token) {
  std::string bytes = token;
  bytes += ' ';
  auto decimal = parse_plain_decimal(bytes);
  ASSERT_TRUE(decimal) << token;
  double expected = std::strtod(token.c_str(), nullptr);
  // Comparing bits keeps -0 apart from 0.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(expected), std::bit_cast<std::uint64_t>(decimal->value)) << token;
  EXPECT_EQ(token.size(), decimal->length) << token;
}

TEST(ParsePlainDecimal, RoundsAsStrtodDoes) {
  for (const char* token :
       {"0", "-0", "+0", "-0.000", "7", "2.5", "-2.6", "5.", ".5", "-.5", "007.50", "9007199254740991", "0.1",
        "0.3", "123456.78", "0.9007199254740991", ".0000000000000000001", "900719925474099.1"}) {
    expect_as_strtod(token);
  }
  std::mt19937_64 random(3);
  for (int i = 0; i < 100000; ++i) {
    // Shifting by at least 11 leaves at most 53 bits, so the integer is below 2^53. The point then
    // falls anywhere, including at either end.
    std::string digits = std::to_string(random() >> (11 + i % 50));
    std::size_t point = random() % (digits.size() + 1);
    std::string token = i % 2 ? "-" : "";
    token.append(digits, 0, point).append(".").append(digits, point);
    expect_as_strtod(token);
  }
}

TEST(ParsePlainDecimal, LeavesEveryOtherTokenToTheOrdinaryRead) {
  for (const char* token :
       {"", "-", ".", "-.", "1e5", "1.5abc", "1..5", "0x10", "inf", "nan", "9007199254740993",
        "12345678901234567890", "1.00000000000000000000000", "+-1", "1.5"}) {
    // The added "x" keeps the token from ending in whitespace. Other inputs fail on their form or
    // size, such as 2^53 + 1, 20 digits, or 23 decimals.
    EXPECT_FALSE(parse_plain_decimal(std::string(token).append("x "))) << token;
  }
  EXPECT_FALSE(parse_plain_decimal("1.5"));  // the whitespace that ends it is not yet buffered
}

}  // namespace
}  // namespace runmedian
