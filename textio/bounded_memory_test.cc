/*
 * Checks that Input never grows its buffer past the default size when it skips a 50 MiB line after
 * a zero byte, or when a number reader meets a 32 MiB token: each reader decides from the token's
 * first bytes, and a rejection quotes only those.
 */
#include <gtest/gtest.h>

#include <string>

#include "textio/errors.h"
#include "textio/input.h"
#include "textio/numbers.h"

namespace textio {
namespace {

using namespace std::literals;

// Reads of 64 KiB, so the long runs arrive over many refills.
constexpr std::size_t chunk = std::size_t{1} << 16;

// The input buffer never grew past its first size.
void expect_buffer_kept_small(const Input& in) { EXPECT_LE(in.buffer_size(), Input::default_buffer_size); }

TEST(BoundedMemory, SkipsTheBytesAfterAZeroByteWithoutKeepingThem) {
  // The s suffix keeps the zero byte in the string.
  std::string text = "a\0"s;
  text.reserve(60 << 20);
  text.append(50 << 20, 'x').append("\nabc\n");
  Input in(text, chunk);
  // The line ends at the zero byte; the 50 MiB after it, up to the newline, are skipped.
  EXPECT_EQ("a", in.read_line());
  EXPECT_EQ("abc", in.read_line());
  EXPECT_EQ(std::nullopt, in.read_line());
  expect_buffer_kept_small(in);
}

// A reader of an endless token decides at its first bytes, and rejecting
// it quotes only them.
TEST(BoundedMemory, DecidesAnEndlessTokenAtItsFront) {
  struct Row {
    const char* reader;
    NumberStatus (*read)(Input&);
    std::string front;
    char fill;
    NumberStatus status;
  };
  auto int32 = [](Input& in) { return read_int32(in).status; };
  auto int64 = [](Input& in) { return read_int64(in).status; };
  auto step = [](Input& in) { return read_step(in).status; };
  auto real = [](Input& in) { return read_real(in).status; };
  auto digits = [](Input& in) { return read_digit_string(in).status; };
  // Each row's front is followed by its fill byte out to 32 MiB: a plus sign then more plus signs
  // is not a number, and endless nines overflow.
  const Row rows[] = {
      {"int64", int64, "", '\0', NumberStatus::not_a_number},
      {"step", step, "", '\0', NumberStatus::not_a_number},
      {"real", real, "", '\0', NumberStatus::not_a_number},
      {"digit string", digits, "", '\0', NumberStatus::not_a_number},
      {"int64", int64, "+", '+', NumberStatus::not_a_number},
      {"real", real, "-.", '.', NumberStatus::not_a_number},
      {"digit string", digits, "1", 'x', NumberStatus::not_a_number},
      {"int32", int32, "", '9', NumberStatus::out_of_range},
      {"int64", int64, "-", '9', NumberStatus::out_of_range},
      {"step", step, "", '9', NumberStatus::out_of_range},
      {"step", step, "-", '9', NumberStatus::out_of_range},
      {"real", real, "inf", 'x', NumberStatus::out_of_range},
  };
  std::string text;
  for (const Row& row : rows) {
    // The fill is written first and the front laid over its start.
    text.assign(32 << 20, row.fill).replace(0, row.front.size(), row.front);
    Input in(text, chunk);
    EXPECT_EQ(row.status, row.read(in)) << row.reader << " " << row.front << row.fill;
    try {
      reject(in, "a number");
    } catch (const InputError& error) {
      // The quote holds only the first longest_quote bytes, then "...".
      EXPECT_EQ("expected a number, found " + quote(text.substr(0, longest_quote)) + "...", error.message)
          << row.reader;
    }
    SCOPED_TRACE(row.reader);
    expect_buffer_kept_small(in);
  }
}

}  // namespace
}  // namespace textio
