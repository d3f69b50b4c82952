#include "platform/bytes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace platform {
namespace {

// Every length around the blocks a search takes at once, the byte at each
// place, absent, more than once, and just past the end, where it must not
// be found; from every alignment.
TEST(FindByte, FindsTheFirstOfTheBytesGiven) {
  for (std::size_t offset = 0; offset < 16; ++offset) {
    for (std::size_t length = 0; length <= 100; ++length) {
      std::string bytes(offset + length + 1, 'a');
      bytes[offset + length] = '\n';
      const char* from = bytes.data() + offset;
      EXPECT_EQ(nullptr, find_byte(from, '\n', length)) << offset << " " << length;
      for (std::size_t at = 0; at < length; ++at) {
        std::string found = bytes;
        found[offset + at] = '\n';
        if (at + 3 < length) found[offset + at + 3] = '\n';
        const char* start = found.data() + offset;
        EXPECT_EQ(start + at, find_byte(start, '\n', length)) << offset << " " << length << " " << at;
      }
    }
  }
}

TEST(FindByte, FindsEveryByteValue) {
  std::string bytes;
  for (int value = 255; value >= 0; --value) bytes.push_back(static_cast<char>(value));
  for (int value = 0; value < 256; ++value) {
    const char* found = find_byte(bytes.data(), static_cast<char>(value), bytes.size());
    EXPECT_EQ(bytes.data() + 255 - value, found) << value;
  }
}

}  // namespace
}  // namespace platform
