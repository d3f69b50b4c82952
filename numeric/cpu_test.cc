/*
 * Tests that CpuLevelLimit lowers the chosen level and restores it when it ends, nested or not.
 * Also checks that runnable_cpu_levels lists portable up to the supported level, each level once
 * and in rising order.
 */
#include "numeric/cpu.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace numeric {
namespace {

TEST(CpuLevel, LimitsLowerTheChosenLevelUntilTheyEnd) {
  const CpuLevel supported = supported_cpu_level();
  // The chosen level must start at the supported one, so no earlier test may leave a limit in
  // place.
  ASSERT_EQ(supported, chosen_cpu_level());
  for (CpuLevel level : {CpuLevel::portable, CpuLevel::avx2, CpuLevel::avx512}) {
    {
      // A limit above the supported level leaves the supported one.
      CpuLevelLimit limit(level);
      const CpuLevel limited = std::min(level, supported);
      EXPECT_EQ(limited, chosen_cpu_level()) << cpu_level_name(level);
      {
        CpuLevelLimit lower(CpuLevel::portable);
        EXPECT_EQ(CpuLevel::portable, chosen_cpu_level()) << cpu_level_name(level);
      }
      // The inner limit restores `limited`, not the supported level.
      EXPECT_EQ(limited, chosen_cpu_level()) << cpu_level_name(level);
    }
    EXPECT_EQ(supported, chosen_cpu_level()) << cpu_level_name(level);
  }
}

TEST(CpuLevel, RunnableLevelsRiseFromPortableToTheSupportedOne) {
  std::vector<CpuLevel> levels = runnable_cpu_levels();
  ASSERT_FALSE(levels.empty());
  EXPECT_EQ(CpuLevel::portable, levels.front());
  EXPECT_EQ(supported_cpu_level(), levels.back());
  EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end()));
  // In a sorted list, finding no equal neighbours means no level appears twice.
  EXPECT_EQ(levels.end(), std::adjacent_find(levels.begin(), levels.end()));
}

#if !defined(__x86_64__)
// Every kernel beyond the portable one is x86-64 code.
TEST(CpuLevel, IsPortableOnOtherProcessors) { EXPECT_EQ(CpuLevel::portable, supported_cpu_level()); }
#endif

}  // namespace
}  // namespace numeric
