/*
 * Tests Output writing to a string and in place into Bytes: bytes arrive in order across flushes
 * at every capacity, integers print in plain decimal at both extremes, a string sink stays empty
 * until flush(), and written() counts bytes given whether sent or pending.
 */
#include "textio/output.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace textio {
namespace {

TEST(Output, KeepsEveryByteInOrderAcrossFlushes) {
  // The same text must come out identical at each capacity, tiny ones included.
  for (std::size_t capacity : {1U, 2U, 3U, 7U, 200U, 1U << 16}) {
    std::string sink;
    Output out(sink, capacity);
    out.write("Field #");
    out.write_int(-12);
    out.put(':');
    out.write(std::string(50, 'z'));
    out.write_uint(UINT64_MAX);
    out.put('\n');
    out.flush();
    // Streaming capacity names the failing case in the message.
    EXPECT_EQ("Field #-12:" + std::string(50, 'z') + "18446744073709551615\n", sink) << capacity;
  }
}

TEST(Output, WritesIntegersInPlainDecimal) {
  std::string sink;
  Output out(sink);
  // INT64_MIN's magnitude does not fit an int64, so it tests the sign handling.
  for (std::int64_t value : {INT64_MIN, std::int64_t{-1}, std::int64_t{0}, INT64_MAX}) {
    out.write_int(value);
    out.put(' ');
  }
  out.flush();
  EXPECT_EQ("-9223372036854775808 -1 0 9223372036854775807 ", sink);
}

TEST(Output, HoldsBytesUntilFlushed) {
  std::string sink;
  Output out(sink);
  out.write("pending");
  EXPECT_EQ("", sink);
  out.flush();
  EXPECT_EQ("pending", sink);
}

// Answers kept in memory are written where they are kept, after the bytes
// held already, through every growth of the buffer from a few bytes.
TEST(Output, WritesIntoBytesInPlace) {
  // The block starts with the two bytes "ab", which must stay first.
  char block[8] = "ab";
  Bytes bytes;
  bytes.buffer = Buffer::within(block, sizeof block);
  bytes.length = 2;
  Output out(bytes);
  std::string expected = "ab";
  for (std::size_t size = 0; size < 300; size += 7) {
    out.write(std::string(size, static_cast<char>('c' + size % 20)));
    auto value = -static_cast<std::int64_t>(size);
    out.write_int(value);
    out.put('\n');
    out.write_pair(INT64_MIN, value);
    expected += std::string(size, static_cast<char>('c' + size % 20)) + std::to_string(value) + "\n" +
                std::to_string(INT64_MIN) + " " + std::to_string(value) + "\n";
    // written() counts only bytes given to this Output, so the two held before are subtracted.
    EXPECT_EQ(expected.size() - 2, out.written());
    // Flushing at every third size checks the count across both flushed and pending bytes.
    if (size % 3 == 0) out.flush();
  }
  out.flush();
  EXPECT_EQ(expected, bytes.view());
}

}  // namespace
}  // namespace textio
