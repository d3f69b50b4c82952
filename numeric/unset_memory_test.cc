#include "numeric/unset_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace numeric {
namespace {

// A block that was given back still holds what was written into it, where
// fresh memory holds zeros: that tells a kept block from a new one.
constexpr unsigned char mark = 0xA5;

void* marked_block(std::size_t bytes) {
  void* room = allocate_unset(bytes);
  std::memset(room, mark, bytes);
  return room;
}

bool is_marked(const void* room) { return *static_cast<const unsigned char*>(room) == mark; }

TEST(UnsetMemory, TakesAGivenBackBlockAgainOnlyForItsLength) {
  const std::size_t shorter = 3 * huge_page - 100, longer = 5 * huge_page;
  void* kept = marked_block(shorter);
  release_unset(kept, shorter);

  // A longer block must never be the shorter one given back.
  void* other = allocate_unset(longer);
  EXPECT_NE(other, kept);
  EXPECT_FALSE(is_marked(other));
  std::memset(other, 0, longer);

  // Any length that takes the same huge pages takes the block again.
  void* again = allocate_unset(3 * huge_page);
  EXPECT_EQ(again, kept);
  EXPECT_TRUE(is_marked(again));
  release_unset(again, 3 * huge_page);
  release_unset(other, longer);
}

TEST(UnsetMemory, KeepsABoundedAmountOfWhatIsGivenBack) {
  // 128 MB given back in blocks of one huge page, then taken anew: at
  // most 64 MB of it may have been kept.
  const std::size_t blocks = 64;
  std::vector<void*> rooms;
  for (std::size_t i = 0; i < blocks; ++i) rooms.push_back(marked_block(huge_page));
  for (void* room : rooms) release_unset(room, huge_page);
  std::size_t kept = 0;
  for (void*& room : rooms) {
    room = allocate_unset(huge_page);
    kept += is_marked(room) ? 1U : 0U;
  }
  EXPECT_GT(kept, 0U);
  EXPECT_LE(kept * huge_page, std::size_t{64} << 20);
  for (void* room : rooms) release_unset(room, huge_page);
}

// A small block handed to munmap instead of free, or a zero-byte request
// left without a block, fails here under AddressSanitizer, which the suite
// also runs under.
TEST(UnsetMemory, GivesSmallBlocksBackToMalloc) {
  void* room = allocate_unset(100);
  std::memset(room, mark, 100);
  release_unset(room, 100);
  void* none = allocate_unset(0);
  release_unset(none, 0);
}

}  // namespace
}  // namespace numeric
