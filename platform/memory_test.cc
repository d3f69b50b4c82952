/*
 * Checks that a block grown from one huge page to three keeps its bytes, and that its new part can
 * be written.
 */
#include "platform/memory.h"

#include <gtest/gtest.h>

#include <cstring>

namespace platform {
namespace {

constexpr std::size_t huge_page = std::size_t{1} << 21;

TEST(Memory, GrowsABlockKeepingItsBytes) {
  auto* block = static_cast<unsigned char*>(map_block(huge_page));
  ASSERT_NE(nullptr, block);
  for (std::size_t i = 0; i < huge_page; ++i) block[i] = static_cast<unsigned char>(i * 7);
  auto* grown = static_cast<unsigned char*>(grow_block(block, huge_page, 3 * huge_page));
  ASSERT_NE(nullptr, grown);
  // A stride of 4099, just past the 4096-byte page, samples bytes at a different offset in each
  // page.
  for (std::size_t i = 0; i < huge_page; i += 4099)
    ASSERT_EQ(static_cast<unsigned char>(i * 7), grown[i]) << i;
  // The new part is there to write.
  std::memset(grown + huge_page, 1, 2 * huge_page);
  unmap_block(grown, 3 * huge_page);
}

}  // namespace
}  // namespace platform
