#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "textio/characters.h"
#include "textio/input.h"
#include "textio/numbers.h"

namespace textio {
namespace {

using namespace std::literals;

const std::size_t chunk_sizes[] = {1, 2, 3, 5, 64, 1 << 20};
constexpr const char* whitespace = " \t\n\v\f\r";

// A value at the front of a token as the C library reads it.
struct Value {
  NumberStatus status;
  std::uint64_t bits;  // of the value, when ok
  std::size_t length;
};

template <std::int64_t low, std::int64_t high>
Value strtoll_value(const char* token) {
  errno = 0;
  char* end = nullptr;
  long long value = std::strtoll(token, &end, 10);
  auto length = static_cast<std::size_t>(end - token);
  if (length == 0) return {NumberStatus::not_a_number, 0, 0};
  if (errno == ERANGE || value < low || value > high) return {NumberStatus::out_of_range, 0, 0};
  return {NumberStatus::ok, static_cast<std::uint64_t>(value), length};
}

Value strtod_value(const char* token) {
  char* end = nullptr;
  double value = std::strtod(token, &end);
  auto length = static_cast<std::size_t>(end - token);
  if (length == 0) return {NumberStatus::not_a_number, 0, 0};
  if (!std::isfinite(value)) return {NumberStatus::out_of_range, 0, 0};
  return {NumberStatus::ok, std::bit_cast<std::uint64_t>(value), length};
}

// One read from a stream of tokens: its result, the line of the token, and
// the bytes of the token that the read left.
struct Read {
  NumberStatus status;
  std::uint64_t bits;
  std::int64_t line;
  std::string left;
  bool operator==(const Read&) const = default;
};

void PrintTo(const Read& read, std::ostream* os) {
  *os << "status " << static_cast<int>(read.status) << ", bits " << std::hex << read.bits << std::dec
      << ", line " << read.line << ", left \"" << read.left << "\"";
}

// What reading `text` token by token gives by the C library: a token with
// no value is skipped whole, one with a value from the end of the value.
std::vector<Read> reference_reads(const std::string& text, Value (*reference)(const char*)) {
  std::vector<Read> reads;
  std::int64_t line = 1;
  for (std::size_t at = 0;;) {
    std::size_t start = std::min(text.find_first_not_of(whitespace, at), text.size());
    line += static_cast<std::int64_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(at),
                                                 text.begin() + static_cast<std::ptrdiff_t>(start), '\n'));
    if (start == text.size()) {
      reads.push_back({NumberStatus::end_of_input, 0, line, ""});
      return reads;
    }
    std::size_t end = std::min(text.find_first_of(whitespace, start), text.size());
    Value value = reference(text.c_str() + start);
    std::size_t from = start + value.length;
    reads.push_back({value.status, value.bits, line, text.substr(from, end - from)});
    at = end;
  }
}

// The rest of the token at the read position, consumed.
std::string rest_of_token(Input& in) {
  std::string rest;
  for (int c; (c = in.peek()) >= 0 && !is_space(static_cast<char>(c)); in.advance(in.cursor() + 1))
    rest += static_cast<char>(c);
  return rest;
}

template <class T>
requires std::is_integral_v<T> std::uint64_t bits_of(T value) {
  return static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
}
std::uint64_t bits_of(const Real& real) {
  // The exact whole value rounds to the double, as the token does.
  if (real.whole) {
    EXPECT_EQ(static_cast<double>(*real.whole), real.value);
  }
  return std::bit_cast<std::uint64_t>(real.value);
}

template <class T>
std::vector<Read> reader_reads(const std::string& text, std::size_t chunk, Number<T> (*read)(Input&)) {
  Input in(text, chunk);
  std::vector<Read> reads;
  for (;;) {
    Number<T> number = read(in);
    std::uint64_t bits = number.status == NumberStatus::ok ? bits_of(number.value) : 0;
    reads.push_back({number.status, bits, in.line(), rest_of_token(in)});
    if (number.status == NumberStatus::end_of_input) return reads;
  }
}

const char* const signs[] = {"", "", "+", "-"};

std::string random_digits(std::mt19937_64& random, std::size_t most, std::string_view digits = "0123456789") {
  std::string text;
  for (std::size_t n = random() % (most + 1); n > 0; --n) text += digits[random() % digits.size()];
  return text;
}

// A text of tokens, each followed by one of `followers`.
template <class Token>
std::string random_text(std::mt19937_64& random, Token token,
                        const std::vector<std::string_view>& followers) {
  std::string text(followers[random() % followers.size()]);
  for (std::size_t n = 1 + random() % 12; n > 0; --n) {
    text += token(random);
    text += followers[random() % followers.size()];
  }
  return text;
}

// Magnitudes at the edges of the three ranges, and ones that wrap to small
// values when reduced modulo 2^32 or 2^64.
const char* const integer_edges[] = {
    "0",
    "1",
    "2147483646",
    "2147483647",
    "2147483648",
    "2147483649",
    "4294967296",
    "4294967297",
    "9223372036854775806",
    "9223372036854775807",
    "9223372036854775808",
    "9223372036854775809",
    "18446744073709551615",
    "18446744073709551616",
    "18446744073709551617",
    "99999999999999999999999",
};
const char* const not_integers[] = {"+", "-", "x", "+-1", "-+1", "--1", ".5", "- 1", "e5", "\xb1"};

std::string random_integer(std::mt19937_64& random) {
  if (random() % 8 == 0) return not_integers[random() % std::size(not_integers)];
  std::string token = signs[random() % std::size(signs)];
  if (random() % 4 == 0) token.append(1 + random() % 22, '0');
  if (random() % 2 == 0) return token + integer_edges[random() % std::size(integer_edges)];
  return token + '7' + random_digits(random, 24);
}

TEST(ReadInteger, ReadsAsStrtollAndLeavesTheRestOfTheToken) {
  const std::vector followers = {""sv,  " "sv, "\n"sv, "\r\n"sv, "\t"sv, "\v\f"sv, "a"sv,   "."sv,
                                 "x"sv, "-"sv, "+"sv,  "\0"sv,   "e5"sv, "\n\n"sv, "  \n"sv};
  std::mt19937_64 random(17);
  for (int trial = 0; trial < 3000; ++trial) {
    std::string text = random_text(random, random_integer, followers);
    auto int32_reads = reference_reads(text, strtoll_value<INT32_MIN, INT32_MAX>);
    auto int64_reads = reference_reads(text, strtoll_value<INT64_MIN, INT64_MAX>);
    auto step_reads = reference_reads(text, strtoll_value<0, INT64_MAX>);
    for (std::size_t chunk : chunk_sizes) {
      ASSERT_EQ(int32_reads, reader_reads(text, chunk, read_int32)) << '"' << text << "\" " << chunk;
      ASSERT_EQ(int64_reads, reader_reads(text, chunk, read_int64)) << '"' << text << "\" " << chunk;
      ASSERT_EQ(step_reads, reader_reads(text, chunk, read_step)) << '"' << text << "\" " << chunk;
    }
  }
}

const char* const real_specials[] = {
    "inf",
    "-inf",
    "+INF",
    "infinity",
    "Infinity",
    "nan",
    "-nan",
    "NaN",
    "nan(12)",
    "in",
    "na",
    "i",
    "n",
    "1e",
    "1e+",
    "1e-",
    "1E",
    "0x",
    "0X",
    "0x.",
    "0x.p1",
    "0xp1",
    "0x1p",
    "0x1p+",
    "0x1.8p3",
    "0x.8",
    ".",
    "-.",
    "+.",
    "5.",
    ".5",
    "-.5",
    "1.5.3",
    "..5",
    "e5",
    "-e5",
    "1e5e5",
    "-0",
    "-0.0e7",
    "-0x0p3",
    "1e400",
    "-1e400",
    "1e-400",
    "-1e-400",
    "4.9e-324",
    "2.4703282292062327e-324",
    "2.4703282292062328e-324",
    "2.2250738585072011e-308",
    "2.2250738585072014e-308",
    "1.7976931348623157e308",
    "1.7976931348623158e308",
    "1.7976931348623159e308",
    "0x1.fffffffffffff7ffp1023",
    "0x1.fffffffffffff8p1023",
    "0x1p-1074",
    "0x1p-1075",
    "0x1.0000000000001p-1075",
    "0x0.000001p-1050",
    "9007199254740993",
    "9007199254740993.0",
    "1e99999999999999999999",
    "1e-99999999999999999999",
    // 2^64 + 5 and 2^64 + 1: digits that wrap modulo 2^64 to small numbers.
    "1844674407.3709551621",
    "-18446744073.709551617",
};

// The parts one after the other, drawn in order. Built by appending: g++ 12
// at -O2 and above warns falsely (-Wrestrict) of overlapping copies where
// std::string's operator+ inlines an insert at the front of its right side.
std::string joined(std::initializer_list<std::string_view> parts) {
  std::string whole;
  for (std::string_view part : parts) whole += part;
  return whole;
}

// The exact decimal of the point halfway between a double and the next
// one up, which strtod rounds to even, or a little more, which it rounds
// up. A long double holds the point exactly.
std::string halfway(std::mt19937_64& random) {
  double low = std::bit_cast<double>(random() % std::bit_cast<std::uint64_t>(1.7976931348623157e308));
  long double middle = (static_cast<long double>(low) + std::nextafter(low, INFINITY)) / 2;
  char text[900];
  std::snprintf(text, sizeof text, "%.800Le", middle);
  std::string_view printed = text;
  if (random() % 2 != 0) return std::string(printed);
  std::size_t exponent = printed.find('e');
  return joined({printed.substr(0, exponent), "1", printed.substr(exponent)});
}

std::string random_real(std::mt19937_64& random) {
  std::string sign = signs[random() % std::size(signs)];
  std::string token;
  char text[64];
  switch (random() % 6) {
    case 0:
      return real_specials[random() % std::size(real_specials)];
    case 1:  // decimal, reaching past both ends of the range
      token = joined({sign, random_digits(random, 25)});
      if (random() % 2 == 0) token = joined({token, ".", random_digits(random, 25)});
      if (random() % 2 == 0)
        token =
            joined({token, random() % 2 ? "e" : "E", signs[random() % 4], std::to_string(random() % 420)});
      return token;
    case 2:  // hexadecimal
      token = joined({sign, random() % 2 ? "0x" : "0X", random_digits(random, 20, "0123456789abcdefABCDEF")});
      if (random() % 2 == 0) token = joined({token, ".", random_digits(random, 20, "0123456789abcdef")});
      if (random() % 2 == 0)
        token =
            joined({token, random() % 2 ? "p" : "P", signs[random() % 4], std::to_string(random() % 1200)});
      return token;
    case 3: {  // every double, subnormal ones too, printed to round trip
      double value = std::bit_cast<double>(random() >> (random() % 2 == 0 ? 0 : 12));
      if (!std::isfinite(value)) return "nan";
      std::snprintf(text, sizeof text, random() % 2 == 0 ? "%.17g" : "%a", value);
      return text;
    }
    case 4: {  // short plain decimals, the common case
      std::string digits = std::to_string(random() >> (11 + random() % 50));
      std::size_t point = random() % (digits.size() + 1);
      return joined(
          {sign, std::string_view(digits).substr(0, point), ".", std::string_view(digits).substr(point)});
    }
    default:
      return joined({sign, random() % 8 == 0 ? std::string(800, '1') : halfway(random)});
  }
}

TEST(ReadReal, ReadsAsStrtodAndLeavesTheRestOfTheToken) {
  const std::vector followers = {""sv,  " "sv, "\n"sv, "\r\n"sv, "\t"sv, "a"sv,  "."sv,  "x"sv,
                                 "e"sv, "E"sv, "p"sv,  "+"sv,    "-"sv,  "\0"sv, "e+"sv, "  \n"sv};
  std::mt19937_64 random(29);
  for (int trial = 0; trial < 3000; ++trial) {
    std::string text = random_text(random, random_real, followers);
    auto reads = reference_reads(text, strtod_value);
    for (std::size_t chunk : chunk_sizes)
      ASSERT_EQ(reads, reader_reads(text, chunk, read_real)) << '"' << text << "\" " << chunk;
  }
}

// The reads of `text` by read_real alone (most 0), or by runs of at most
// `most` buffered plain reals with read_real between them: the value of
// each read, and the line and the rest of the token after a read that
// found no value or the end. Each run must leave the buffer as it was.
std::vector<Read> buffered_reads(const std::string& text, std::size_t chunk, std::size_t most) {
  Input in(text, chunk);
  std::vector<Read> reads;
  for (;;) {
    double values[3];
    const char* limit = in.limit();
    std::size_t count = most == 0 ? 0 : read_buffered_reals(in, std::span(values, most));
    EXPECT_EQ(limit, in.limit());
    for (std::size_t i = 0; i < count; ++i)
      reads.push_back({NumberStatus::ok, std::bit_cast<std::uint64_t>(values[i]), 0, ""});
    if (count > 0) continue;
    Number<Real> number = read_real(in);
    if (number.status == NumberStatus::ok) {
      reads.push_back({NumberStatus::ok, bits_of(number.value), 0, ""});
      continue;
    }
    reads.push_back({number.status, 0, in.line(), rest_of_token(in)});
    if (number.status == NumberStatus::end_of_input) return reads;
  }
}

// Runs of buffered plain reals between the reads of read_real read what
// read_real alone reads, and never a byte beyond those buffered.
TEST(ReadBufferedReals, ReadsAsReadRealWithoutReadingMore) {
  const std::vector followers = {" "sv, "\n"sv, "\r\n"sv, "\t"sv, "  \n "sv,
                                 "a"sv, "e"sv,  "x"sv,    "+"sv,  ""sv};
  std::mt19937_64 random(31);
  for (int trial = 0; trial < 1000; ++trial) {
    std::string text = random_text(random, random_real, followers);
    for (std::size_t chunk : chunk_sizes) {
      std::vector<Read> alone = buffered_reads(text, chunk, 0);
      for (std::size_t most : {1U, 3U})
        ASSERT_EQ(alone, buffered_reads(text, chunk, most)) << '"' << text << "\" " << chunk << ", " << most;
    }
  }
}

}  // namespace
}  // namespace textio
