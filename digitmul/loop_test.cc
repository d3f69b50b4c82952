/*
 * Runs multiply_pairs in memory on small pairs and checks each output line: the width rule for
 * zeros and leading zeros, any whitespace between tokens, and tokens split across reads of 1, 3 or
 * 7 bytes.
 */
#include "digitmul/loop.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "digitmul/simple_multiply.h"
#include "testkit/run_in_memory.h"

namespace digitmul {
namespace {

std::string multiply_text(std::string_view input, std::size_t chunk = 1 << 20) {
  testkit::MemoryRun run = testkit::run_in_memory(multiply_pairs, input, chunk);
  EXPECT_FALSE(run.error) << run.error->message;
  return run.out;
}

TEST(MultiplyPairs, PrintsEachPairAsTheDigitRuleSays) {
  struct Case {
    const char* a;
    const char* b;
    const char* product;
  };
  // Only the single digit "0" gives "0"; other zeros keep their width, as "00" × "00" gives "000"
  // and "007" × "3" gives "021".
  const Case cases[] = {
      {"0", "0", "0"},      {"0", "12345", "0"},         {"98765", "0", "0"}, {"0", "00", "0"},
      {"00", "00", "000"},  {"00", "5", "00"},           {"5", "00", "00"},   {"007", "3", "021"},
      {"3", "007", "021"},  {"007", "12", "0084"},       {"2", "3", "6"},     {"5", "7", "35"},
      {"25", "4", "100"},   {"4", "25", "100"},          {"10", "10", "100"}, {"1", "999", "999"},
      {"99", "99", "9801"}, {"1234", "5678", "7006652"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(std::string(c.product) + "\n", multiply_text(std::string(c.a) + " " + c.b + "\n"))
        << c.a << " x " << c.b;
  }
}

TEST(MultiplyPairs, IgnoresLineBreaksAndReadsTokensWholeAcrossReads) {
  // Reads of one byte split every token of more than one digit; 1 << 20 reads the whole input at
  // once.
  for (std::size_t chunk : {1U, 3U, 1U << 20}) {
    EXPECT_EQ("408\n30\n", multiply_text("12 34 5 6", chunk));
    EXPECT_EQ("408\n30\n", multiply_text("\n 12\n34\r\n5\t6\n\n", chunk));
  }
  std::string long_digits(5000, '7');
  std::string expected = multiply_simply(long_digits, long_digits) + "\n";
  EXPECT_EQ(expected, multiply_text(long_digits + "\n" + long_digits, 7));
}

}  // namespace
}  // namespace digitmul
