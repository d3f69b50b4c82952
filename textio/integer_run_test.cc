/*
 * Checks the fast integer reading against the ordinary token-at-a-time read. The random test
 * builds inputs from the listed tokens and separators and reads each one twice. The first read
 * uses read_int64 alone. The second uses read_integer_run first and falls back to read_int64 only
 * where a run reads nothing. It repeats this over several chunk sizes and lowest bounds, and
 * requires the same values, stop status, line and remaining token. The other tests pin where a run
 * stops, which tokens parse_plain_integer accepts or refuses, and that peek_int64 leaves its token
 * unread.
 */
#include "textio/integer_run.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "textio/numbers.h"

namespace textio {
namespace {

// What a reader saw: the values it read, then where and on what it stopped.
struct Reading {
  std::vector<std::int64_t> values;
  // The status of the read that ended the loop; line and rest record where it stopped, so two
  // readers match only if they leave the input at the same place.
  NumberStatus stop;
  long line;
  std::string rest;
  bool operator==(const Reading&) const = default;
};

void PrintTo(const Reading& reading, std::ostream* os) {
  *os << reading.values.size() << " values, stopped at line " << reading.line << " on \"" << reading.rest
      << "\"";
}

Reading finish(Input& in, std::vector<std::int64_t> values, NumberStatus stop) {
  return {std::move(values), stop, in.line(), std::string(in.peek_token())};
}

// The reference reader: it loops until read_int64 returns anything but ok, for example
// end_of_input or not_a_number.
Reading read_one_by_one(std::string_view input) {
  Input in(input);
  std::vector<std::int64_t> values;
  for (;;) {
    auto number = read_int64(in);
    if (number.status != NumberStatus::ok) return finish(in, values, number.status);
    values.push_back(number.value);
  }
}

// Runs first; where a run reads nothing, one number alone.
Reading read_in_runs(std::string_view input, std::size_t chunk, std::int64_t lowest) {
  Input in(input, chunk);
  std::vector<std::int64_t> values;
  // Only five slots, so longer inputs also stop runs because the values are full.
  std::array<std::int64_t, 5> run{};
  for (;;) {
    std::size_t count = read_integer_run(in, run, lowest);
    values.insert(values.end(), run.begin(), run.begin() + static_cast<std::ptrdiff_t>(count));
    // A run that reads nothing means the next token is not plain, is below lowest, or has no
    // buffered whitespace after it; read_int64 then reads or rejects it.
    if (count > 0) continue;
    auto number = read_int64(in);
    if (number.status != NumberStatus::ok) return finish(in, values, number.status);
    values.push_back(number.value);
  }
}

// Tokens the fast path takes mix with ones it must leave whole: 20 or more digits, magnitudes
// above the int64 maximum such as 2^63 either signed, bare signs and trailing letters.
const char* const tokens[] = {
    "0",
    "7",
    "-7",
    "+7",
    "007",
    "-0",
    "123456789012345678",
    "1234567890123456789",
    "12345678901234567890",
    "9223372036854775807",
    "9223372036854775808",
    "-9223372036854775808",
    "00000000000000000000000000042",
    "12abc",
    "+",
    "-",
    "x",
    "1-2",
    "4294967296",
    "99999999",
};
const char* const separators[] = {" ", "\n", "\t", "\r\n", "  \n\n ", "\v", "\f"};

TEST(ReadIntegerRun, ReadsWhatReadInt64ReadsAndStopsWhereItStops) {
  std::mt19937 random(9);
  for (int trial = 0; trial < 3000; ++trial) {
    std::string input;
    for (int i = 0, n = 1 + static_cast<int>(random() % 12); i < n; ++i) {
      input += separators[random() % std::size(separators)];
      input += tokens[random() % std::size(tokens)];
    }
    // Half the inputs end on a token with no whitespace after it, which a run never reads.
    if (random() % 2 == 0) input += "\n";
    Reading expected = read_one_by_one(input);
    // Chunks of 1 and 3 split tokens across refills; 8 and 17 sit near the eight-byte words; 1 <<
    // 20 buffers everything.
    for (std::size_t chunk : {1UL, 3UL, 8UL, 17UL, 1UL << 20}) {
      // A lowest of 0 or 1 makes runs stop at negatives or zero, which read_int64 then reads, so
      // the expected reading is the same for every bound.
      for (std::int64_t lowest : {std::int64_t{INT64_MIN}, std::int64_t{0}, std::int64_t{1}})
        ASSERT_EQ(expected, read_in_runs(input, chunk, lowest)) << '"' << input << "\" " << chunk;
    }
  }
}

TEST(ReadIntegerRun, LeavesAValueBelowTheLowestUnread) {
  Input in("5 6\n-1 7");
  std::array<std::int64_t, 8> run{};
  ASSERT_EQ(2U, read_integer_run(in, run, 0));
  EXPECT_EQ(5, run[0]);
  EXPECT_EQ(6, run[1]);
  // The run meets -1 first and leaves it, yet the newline after 6 was consumed, so the line is
  // already 2.
  EXPECT_EQ(0U, read_integer_run(in, run, 0));
  EXPECT_EQ("-1", in.peek_token());
  EXPECT_EQ(2, in.line());
}

TEST(ReadIntegerRun, StopsWhenTheValuesAreFull) {
  Input in("1 2 3 4");
  std::array<std::int64_t, 2> run{};
  EXPECT_EQ(2U, read_integer_run(in, run, 0));
  EXPECT_EQ("3", in.peek_token());
}

TEST(ParsePlainInteger, ReadsEveryLengthUpToNineteenDigits) {
  // Nineteen digits whose value stays below the int64 maximum; its prefixes cover the word loop
  // and the byte loop.
  std::string digits = "9182736455463728190";
  for (std::size_t length = 1; length <= digits.size(); ++length) {
    for (std::string sign : {"", "+", "-"}) {
      for (char after : {' ', '\n', '\t', '\r'}) {
        std::string token = sign + digits.substr(0, length);
        auto integer = parse_plain_integer(token + after + "tail");
        ASSERT_TRUE(integer) << token;
        EXPECT_EQ(std::stoll(token), integer->value) << token;
        EXPECT_EQ(token.size(), integer->length) << token;
      }
    }
  }
}

TEST(ParsePlainInteger, LeavesEveryOtherTokenToTheOrdinaryRead) {
  for (const std::string& token : std::initializer_list<std::string>{
           "", "-", "+", "x1", "12abc", "12.5", "1e5", "0x10", "12345678.", "--1", "9223372036854775808",
           "99999999999999999999", std::string("12\0", 3), "\x80\x80", "123456789:"}) {
    // The run of spaces gives each token buffered whitespace and eight bytes of room, so the
    // refusal comes from the token itself.
    EXPECT_FALSE(parse_plain_integer(token + "                x")) << token;
  }
  EXPECT_FALSE(parse_plain_integer("12"));  // its end is not in the bytes yet
}

TEST(ParsePlainInteger, KeepsLeadingZerosDecimal) {
  auto integer = parse_plain_integer("-007 ");
  ASSERT_TRUE(integer);
  EXPECT_EQ(-7, integer->value);
  EXPECT_EQ(4U, integer->length);
}

TEST(PeekInt64, ParsesTheNextTokenButLeavesItUnread) {
  Input in("  \n -5x y");
  auto number = peek_int64(in);
  EXPECT_EQ(NumberStatus::ok, number.status);
  EXPECT_EQ(-5, number.value);
  // The length covers only "-5", while the unread token is all of "-5x".
  EXPECT_EQ(2U, number.length);
  EXPECT_EQ("-5x", in.peek_token());
  EXPECT_EQ(2, in.line());
  // Consuming the three-byte token leaves "y", which is not a number; consuming that reaches the
  // end.
  in.consume(3);
  EXPECT_EQ(NumberStatus::not_a_number, peek_int64(in).status);
  in.consume(1);
  EXPECT_EQ(NumberStatus::end_of_input, peek_int64(in).status);
}

}  // namespace
}  // namespace textio
