/*
 * Checks isqrt64 and isqrt64_ceil exactly at, just below and just above squares, and against the
 * 128-bit isqrt on random values of every bit length.
 */
#include <gtest/gtest.h>

#include <random>

#include "textio/isqrt.h"

namespace textio {
namespace {

TEST(Isqrt64, IsExactAroundEverySquareBoundary) {
  // Pairs straddle 2^31, 2^53 and 2^63, and 4294967295 is the largest root.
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
  EXPECT_EQ(4294967295ULL, isqrt64(UINT64_MAX));
}

TEST(Isqrt64, AgreesWithTheWideRoot) {
  std::mt19937_64 random(12);
  for (int i = 0; i < 200000; ++i) {
    // Shifting by a random amount gives inputs of every bit length.
    std::uint64_t n = random() >> (random() % 64);
    ASSERT_EQ(isqrt(n), isqrt64(n)) << n;
    ASSERT_EQ(isqrt_ceil(n), isqrt64_ceil(n)) << n;
  }
}

}  // namespace
}  // namespace textio
