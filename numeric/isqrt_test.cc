/*
 * Checks isqrt, isqrt_ceil and their 64-bit forms at perfect squares and one either side of them,
 * and on random values. It also checks isqrt64 against the wide root. The pairs 46340/46341,
 * 94906265/94906266 and 3037000499/3037000500 have squares on either side of 2^31, 2^53 and 2^63.
 */
#include "numeric/isqrt.h"

#include <gtest/gtest.h>

#include <random>

namespace numeric {
namespace {

void expect_floor_root(uint128 n) {
  std::uint64_t r = isqrt(n);
  EXPECT_LE(static_cast<uint128>(r) * r, n);
  // r == UINT64_MAX is exempt, because its r + 1 wraps to 0.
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
  // The long double estimate of 2^128 - 1 rounds to 2^64, which takes the clamp to 2^64 - 1.
  EXPECT_EQ(UINT64_MAX, isqrt(~uint128{0}));
}

TEST(Isqrt, GivesTheFloorRootOfRandomValues) {
  std::mt19937_64 random(11);
  for (int i = 0; i < 100000; ++i) {
    // A draw shifted left 0 to 63 bits and XORed with another gives values up to 127 bits at every
    // scale. The second check covers 64-bit values down to zero.
    uint128 n = (static_cast<uint128>(random()) << (random() % 64)) ^ random();
    expect_floor_root(n);
    expect_floor_root(random() >> (random() % 64));
  }
}

TEST(Isqrt64, IsExactAroundEverySquareBoundary) {
  for (std::uint64_t m : {0ULL, 1ULL, 2ULL, 3ULL, 46340ULL, 46341ULL, (1ULL << 26) + 1, 94906265ULL,
                          94906266ULL, 3037000499ULL, 3037000500ULL, 4294967295ULL}) {
    std::uint64_t square = m * m;
    EXPECT_EQ(m, isqrt64(square)) << m;
    EXPECT_EQ(m, isqrt64_ceil(square)) << m;
    if (m >= 2) {
      EXPECT_EQ(m - 1, isqrt64(square - 1)) << m;
      EXPECT_EQ(m, isqrt64_ceil(square - 1)) << m;
    }
    if (m >= 1 && m < 4294967295ULL) {
      EXPECT_EQ(m, isqrt64(square + 1)) << m;
      EXPECT_EQ(m + 1, isqrt64_ceil(square + 1)) << m;
    }
  }
  // The double of UINT64_MAX rounds to 2^64, whose root 2^32 isqrt64 must clamp to 2^32 - 1.
  EXPECT_EQ(4294967295ULL, isqrt64(UINT64_MAX));
}

TEST(Isqrt64, AgreesWithTheWideRoot) {
  std::mt19937_64 random(12);
  for (int i = 0; i < 200000; ++i) {
    std::uint64_t n = random() >> (random() % 64);
    ASSERT_EQ(isqrt(n), isqrt64(n)) << n;
    ASSERT_EQ(isqrt_ceil(n), isqrt64_ceil(n)) << n;
  }
}

}  // namespace
}  // namespace numeric
