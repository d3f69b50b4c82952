#include "textio/buffer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>

namespace textio {
namespace {

void fill(Buffer& buffer, std::size_t bytes) {
  for (std::size_t i = 0; i < bytes; ++i) buffer.data()[i] = static_cast<char>(i * 7 + i / 4096);
}

bool holds(const Buffer& buffer, std::size_t bytes) {
  for (std::size_t i = 0; i < bytes; ++i) {
    if (buffer.data()[i] != static_cast<char>(i * 7 + i / 4096)) return false;
  }
  return true;
}

// Small blocks come from malloc and long ones are mapped: growing keeps the
// bytes asked for on either side of that line, and across it.
TEST(Buffer, KeepsItsBytesWhenItGrows) {
  for (std::size_t size : {std::size_t{1}, std::size_t{1000}, (std::size_t{1} << 19) - 1,
                           std::size_t{1} << 19, (std::size_t{1} << 20) + 3, std::size_t{3} << 20}) {
    Buffer buffer(size);
    fill(buffer, size);
    buffer.grow(size);
    ASSERT_EQ(2 * size, buffer.size());
    EXPECT_TRUE(holds(buffer, size)) << size;
    fill(buffer, buffer.size());
    buffer.grow(buffer.size());
    ASSERT_EQ(4 * size, buffer.size());
    EXPECT_TRUE(holds(buffer, 2 * size)) << size;
  }
}

TEST(Buffer, MovesItsBlock) {
  for (std::size_t size : {std::size_t{64}, std::size_t{4} << 20}) {
    Buffer first(size);
    fill(first, size);
    Buffer second(std::move(first));
    EXPECT_TRUE(holds(second, size));
    Buffer third(16);
    third = std::move(second);
    ASSERT_EQ(size, third.size());
    EXPECT_TRUE(holds(third, size));
  }
}

}  // namespace
}  // namespace textio
