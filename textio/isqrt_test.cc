/*
 * Checks isqrt and isqrt_ceil on 128-bit inputs around squares up to the largest 64-bit root, and
 * that random inputs yield the floor root.
 */
#include "textio/isqrt.h"

#include <gtest/gtest.h>

#include <random>

namespace textio {
namespace {

// Checks r * r <= n < (r + 1) * (r + 1); the upper bound is skipped when r is UINT64_MAX, because
// r + 1 would wrap to zero.
void expect_floor_root(uint128 n) {
  std::uint64_t r = isqrt(n);
  EXPECT_LE(static_cast<uint128>(r) * r, n);
  EXPECT_TRUE(r == UINT64_MAX || static_cast<uint128>(r + 1) * (r + 1) > n);
}

TEST(Isqrt, IsExactAroundEverySquareBoundary) {
  for (std::uint64_t m : std::initializer_list<std::uint64_t>{
           0ULL, 1ULL, 2ULL, 46340ULL, 46341ULL, (1ULL << 26) + 1, 3037000499ULL, 3037000500ULL,
           (1ULL << 32) - 1, 1ULL << 32, (1ULL << 53) + 1, UINT64_MAX - 1, UINT64_MAX}) {
    uint128 square = static_cast<uint128>(m) * m;
    EXPECT_EQ(m, isqrt(square));
    EXPECT_EQ(m, isqrt_ceil(square));
    if (m >= 2) {
      EXPECT_EQ(m - 1, isqrt(square - 1));
      EXPECT_EQ(m, isqrt_ceil(square - 1));
    }
    if (m >= 2 && m < UINT64_MAX) {
      EXPECT_EQ(m, isqrt(square + 1));
      EXPECT_EQ(m + 1, isqrt_ceil(square + 1));
    }
  }
  EXPECT_EQ(UINT64_MAX, isqrt(~uint128{0}));
}

TEST(Isqrt, GivesTheFloorRootOfRandomValues) {
  std::mt19937_64 random(11);
  for (int i = 0; i < 100000; ++i) {
    // One shifted value with another xored into it reaches up to 127 bits; the second call covers
    // 64-bit inputs.
    uint128 n = (static_cast<uint128>(random()) << (random() % 64)) ^ random();
    expect_floor_root(n);
    expect_floor_root(random() >> (random() % 64));
  }
}

}  // namespace
}  // namespace textio
