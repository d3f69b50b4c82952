#include "textio/numbers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "textio/errors.h"
#include "textio/input.h"

namespace textio {
namespace {

const char* const integer_tokens[] = {
    "0",
    "7",
    "-7",
    "+7",
    "007",
    "-007",
    "+0",
    "-0",
    "12abc",
    "1-2",
    "-",
    "+",
    "+-1",
    "-+1",
    "--1",
    "abc",
    "x12",
    " 1",
    ".5",
    "2147483647",
    "2147483648",
    "-2147483648",
    "-2147483649",
    "9223372036854775807",
    "9223372036854775808",
    "-9223372036854775808",
    "-9223372036854775809",
    "99999999999999999999999",
    "000000000000000000000000042",
    "1e5",
    "0x10",
    "12 34",
};

// The length strtol consumes and whether it overflowed, for the given range.
struct Reference {
  long long value;
  std::size_t length;
  bool overflow;
};

Reference strtol_reference(const std::string& token, long long low, long long high) {
  // strtol skips leading blanks; the readers never see any.
  if (token.empty() || std::isspace(static_cast<unsigned char>(token[0]))) return {0, 0, false};
  errno = 0;
  char* end = nullptr;
  long long value = std::strtoll(token.c_str(), &end, 10);
  bool overflow = errno == ERANGE || value < low || value > high;
  return {value, static_cast<std::size_t>(end - token.c_str()), overflow};
}

template <class T>
void expect_like_strtol(Number<T> (*parse)(std::string_view), long long low, long long high) {
  for (std::string token : integer_tokens) {
    SCOPED_TRACE(token);
    Reference reference = strtol_reference(token, low, high);
    Number<T> number = parse(token);
    EXPECT_EQ(reference.length, number.length);
    if (reference.length == 0) {
      EXPECT_EQ(NumberStatus::not_a_number, number.status);
    } else if (reference.overflow) {
      EXPECT_EQ(NumberStatus::out_of_range, number.status);
    } else {
      EXPECT_EQ(NumberStatus::ok, number.status);
      EXPECT_EQ(reference.value, number.value);
    }
  }
}

TEST(ParseInteger, AgreesWithStrtolIn32Bits) { expect_like_strtol(parse_int32, INT32_MIN, INT32_MAX); }

TEST(ParseInteger, AgreesWithStrtolIn64Bits) { expect_like_strtol(parse_int64, INT64_MIN, INT64_MAX); }

const char* const double_tokens[] = {
    "0",
    "-0",
    "+0",
    "1",
    "-1.5",
    "+2.25",
    "1.",
    ".5",
    "-.5",
    ".",
    "-.",
    "1e5",
    "1E5",
    "1e+5",
    "1e-5",
    "1e",
    "1e+",
    "2.5e",
    "12abc",
    "1.5abc",
    "0x1p3",
    "0X1P-2",
    "-0x1.8p1",
    "0x.8",
    "0x",
    "0xg",
    "0x.",
    "1e308",
    "1.7976931348623157e308",
    "1.7976931348623159e308",
    "1e309",
    "-1e400",
    "4.9e-324",
    "2.4703282292062328e-324",
    "2e-324",
    "1e-400",
    "-1e-400",
    "1e-320",
    "0.1",
    "3.14159265358979323846",
    "9007199254740993",
    "123456789012345678901234567890",
    "+-1",
    "-+1",
    "abc",
    "e5",
    "-e5",
    "0.000000000000000000000000000000000000001e39",
};

TEST(ParseDouble, AgreesWithStrtodOnFiniteValues) {
  for (std::string token : double_tokens) {
    SCOPED_TRACE(token);
    errno = 0;
    char* end = nullptr;
    double expected = std::strtod(token.c_str(), &end);
    auto length = static_cast<std::size_t>(end - token.c_str());
    Number<double> number = parse_double(token);
    EXPECT_EQ(length, number.length);
    if (length == 0) {
      EXPECT_EQ(NumberStatus::not_a_number, number.status);
    } else if (std::isinf(expected)) {
      EXPECT_EQ(NumberStatus::out_of_range, number.status);
    } else {
      EXPECT_EQ(NumberStatus::ok, number.status);
      EXPECT_EQ(expected, number.value);
      EXPECT_EQ(std::signbit(expected), std::signbit(number.value));
    }
  }
}

TEST(ParseDouble, RejectsInfinityAndNan) {
  for (const char* token : {"inf", "-inf", "INF", "infinity", "nan", "-nan", "NaN(123)"}) {
    SCOPED_TRACE(token);
    EXPECT_EQ(NumberStatus::not_finite, parse_double(token).status);
  }
}

TEST(ParseDouble, AgreesWithStrtodOnRandomBitPatterns) {
  std::uint64_t state = 12345;
  for (int i = 0; i < 20000; ++i) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    double value = 0;
    std::memcpy(&value, &state, sizeof value);
    if (!std::isfinite(value)) continue;
    char text[64];
    std::snprintf(text, sizeof text, i % 2 == 0 ? "%.17g" : "%a", value);
    ASSERT_EQ(std::strtod(text, nullptr), parse_double(text).value) << text;
  }
}

TEST(ReadNumber, LeavesTheRestOfTheTokenForTheNextRead) {
  Input in("  12abc\n-3");
  auto first = read_int64(in);
  EXPECT_EQ(NumberStatus::ok, first.status);
  EXPECT_EQ(12, first.value);
  EXPECT_EQ(NumberStatus::not_a_number, read_int64(in).status);
  EXPECT_EQ("abc", in.peek_token());
  in.consume(3);
  EXPECT_EQ(-3, read_int64(in).value);
  EXPECT_EQ(NumberStatus::end_of_input, read_int64(in).status);
}

TEST(RequireNumber, NamesWhatWasExpectedAndQuotesTheToken) {
  struct Row {
    const char* input;
    long line;
    const char* message;
  };
  const Row rows[] = {
      {"\n\n x1", 3, "expected a step, found \"x1\""},
      {"1\n99999999999", 2, "a step out of range: \"99999999999\""},
      {"1\n2\n", 2, "expected a step, found end of input"},
      {"1 2", 1, "expected a step, found end of input"},
      {"", 1, "expected a step, found end of input"},
      {"\nx123456789012345678901234567890123456789tail", 2,
       "expected a step, found \"x123456789012345678901234567890123456789\""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.input);
    Input in(row.input);
    try {
      while (true) require_int32(in, "a step");
    } catch (const InputError& error) {
      EXPECT_EQ(row.line, error.line);
      EXPECT_EQ(row.message, error.message);
    }
  }
}

TEST(RequireNumber, SaysWhenAValueIsNotFinite) {
  Input in("1.5 nan");
  EXPECT_EQ(1.5, require_double(in, "a number"));
  try {
    require_double(in, "number");
    FAIL();
  } catch (const InputError& error) {
    EXPECT_EQ("expected a finite number, found \"nan\"", error.message);
  }
}

}  // namespace
}  // namespace textio
