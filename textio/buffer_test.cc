#include "textio/buffer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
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

// A buffer within a longer block leaves the block alone: growing copies its
// bytes out, and neither that nor its end frees or writes the block.
TEST(Buffer, WithinABlockLeavesTheBlock) {
  Buffer block(4096);
  fill(block, block.size());
  {
    Buffer inside = Buffer::within(block.data() + 1024, 1024);
    Buffer moved = std::move(inside);
    moved.grow(1024);
    ASSERT_EQ(2048U, moved.size());
    EXPECT_NE(block.data() + 1024, moved.data());
    for (std::size_t i = 0; i < 1024; ++i) ASSERT_EQ(block.data()[1024 + i], moved.data()[i]);
    moved.data()[0] = 'x';
    Buffer other = Buffer::within(block.data(), 16);
  }
  EXPECT_TRUE(holds(block, block.size()));
}

// Bytes added in pieces of every size come out whole, in order, through
// every growth of their buffer.
TEST(Bytes, HoldEverythingAdded) {
  char block[8];
  Bytes bytes;
  bytes.buffer = Buffer::within(block, sizeof block);
  std::string expected;
  for (std::size_t piece = 0; piece < 300; piece += 7) {
    std::string more(piece, static_cast<char>('a' + piece % 26));
    bytes.append(more);
    expected += more;
    ASSERT_EQ(expected, bytes.view());
  }
}

}  // namespace
}  // namespace textio
