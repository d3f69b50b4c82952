/*
 * Tests leading_digits, which counts the digits at the front of a byte range, and
 * read_digit_string, which takes a whitespace-bounded token only when each of its bytes is a digit
 * and otherwise leaves it for the next read. Cases put each of the 256 byte values at each
 * position, or stretch tokens past the first buffer, under read sizes from 1 byte to a megabyte.
 */
#include <gtest/gtest.h>

#include <string>

#include "textio/characters.h"
#include "textio/input.h"
#include "textio/numbers.h"
#include "textio/scan.h"

namespace textio {
namespace {

using namespace std::literals;

const std::size_t chunk_sizes[] = {1, 2, 3, 5, 64, 1 << 20};

// Every byte at every position, in and past the eight-byte words.
TEST(LeadingDigits, StopsAtTheFirstByteThatIsNotADigit) {
  // 25 digits fill three eight-byte words and leave a tail.
  const std::string digits = "0123456789012345678901234";
  for (std::size_t at = 0; at < digits.size(); ++at) {
    for (int byte = 0; byte < 256; ++byte) {
      std::string text = digits;
      text[at] = static_cast<char>(byte);
      std::size_t expected = is_digit(text[at]) ? text.size() : at;
      EXPECT_EQ(expected, leading_digits(text.data(), text.data() + text.size())) << at << " " << byte;
      // Ending the range at the changed byte shows the count never looks past its end.
      EXPECT_EQ(at, leading_digits(text.data(), text.data() + at));
    }
  }
}

// What a read of a digit string gave, and the token it left.
struct Reading {
  NumberStatus status;
  std::string digits;
  std::string left;
  bool operator==(const Reading&) const = default;
};

void PrintTo(const Reading& reading, std::ostream* os) {
  *os << static_cast<int>(reading.status) << " \"" << reading.digits.substr(0, 50) << "\" left \""
      << reading.left.substr(0, 50) << "\"";
}

// `left` gathers the bytes that read_run hands over afterwards; spaces do not appear there, as
// "12a 3" leaving "12a3" shows.
Reading read_once(std::string_view text, std::size_t chunk) {
  Input in(text, chunk);
  Number<std::string_view> number = read_digit_string(in);
  Reading reading{number.status, std::string(number.value), ""};
  for (std::string_view run; !(run = in.read_run(SIZE_MAX)).empty();) reading.left += run;
  return reading;
}

TEST(ReadDigitString, TakesOnlyATokenOfDigits) {
  const std::string digits = "01234567890123456789";
  for (std::size_t at = 0; at < digits.size(); ++at) {
    for (int byte = 0; byte < 256; ++byte) {
      std::string text = digits;
      text[at] = static_cast<char>(byte);
      // By default the token is refused and the whole text is left.
      Reading expected{NumberStatus::not_a_number, "", text};
      if (is_digit(text[at])) {
        expected = {NumberStatus::ok, text, ""};
      } else if (is_space(text[at])) {
        // A leading space is skipped: at 0, at - from wraps to a huge count, which substr takes as
        // the rest, so the other 19 digits are the token and nothing is left.
        std::size_t from = at == 0 ? 1 : 0;
        expected = {NumberStatus::ok, text.substr(from, at - from),
                    text.substr(at == 0 ? digits.size() : at + 1)};
      }
      for (std::size_t chunk : {1U, 3U, 64U})
        ASSERT_EQ(expected, read_once(text, chunk)) << at << " " << byte;
    }
  }
}

TEST(ReadDigitString, ReadsTokensAcrossRefills) {
  struct Row {
    std::string text;
    Reading reading;
  };
  // Longer than the first buffer, so the token is read across a refill that must keep it.
  const std::string long_digits(Input::default_buffer_size + 100, '7');  // longer than the first buffer
  const Row rows[] = {
      {"", {NumberStatus::end_of_input, "", ""}},
      {" \n\t ", {NumberStatus::end_of_input, "", ""}},
      {"0", {NumberStatus::ok, "0", ""}},
      {"\n  007 8", {NumberStatus::ok, "007", "8"}},
      {"123\r\n", {NumberStatus::ok, "123", ""}},
      {"12a 3", {NumberStatus::not_a_number, "", "12a3"}},
      {"-12", {NumberStatus::not_a_number, "", "-12"}},
      {"+12", {NumberStatus::not_a_number, "", "+12"}},
      {"1.5", {NumberStatus::not_a_number, "", "1.5"}},
      {"12\0 3"s,
       {NumberStatus::not_a_number, "",
        "12\0"
        "3"s}},
      {long_digits + " 5", {NumberStatus::ok, long_digits, "5"}},
      {long_digits, {NumberStatus::ok, long_digits, ""}},
      {long_digits + "x", {NumberStatus::not_a_number, "", long_digits + "x"}},
  };
  // Every row under every read size gives the same reading.
  for (const Row& row : rows) {
    for (std::size_t chunk : chunk_sizes) {
      EXPECT_EQ(row.reading, read_once(row.text, chunk)) << row.text.substr(0, 20) << " " << chunk;
    }
  }
}

}  // namespace
}  // namespace textio
