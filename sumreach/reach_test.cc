#include "sumreach/reach.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace sumreach {
namespace {

__extension__ typedef __int128 int128;

// S + (S + 1) + ... + n.
int128 run_sum(int128 start, int128 last) { return (last - start + 1) * (start + last) / 2; }

TEST(FirstTerm, IsTheFirstTermWhoseRunReachesTheTargetForAllSmallPairs) {
  for (std::int64_t start = -300; start <= 300; ++start) {
    // The run sums from start, in order; reached[d] is the first term whose
    // run sum is at least d.
    std::vector<std::int64_t> reached;
    std::int64_t sum = 0;
    for (std::int64_t last = start; reached.size() <= 3000; ++last) {
      sum += last;
      while (reached.size() <= 3000 && static_cast<std::int64_t>(reached.size()) <= sum)
        reached.push_back(last);
    }
    for (std::int64_t target = 1; target <= 3000; ++target)
      ASSERT_EQ(reached[static_cast<std::size_t>(target)], first_term(start, target))
          << start << " " << target;
  }
}

TEST(FirstTerm, GivesTheLargerRootForATargetOfZero) {
  for (std::int64_t start : {1, 2, 5, 1000, -1, -7, 0}) {
    EXPECT_EQ(start >= 1 ? start - 1 : -start, first_term(start, 0)) << start;
    EXPECT_EQ(static_cast<double>(first_term(start, 0)), first_term_in_steps(static_cast<double>(start), 0));
  }
}

TEST(FirstTerm, IsExactUpToTheLimit) {
  std::mt19937_64 random(11);
  std::uniform_int_distribution<std::int64_t> any_start(-exact_limit, exact_limit);
  std::uniform_int_distribution<std::int64_t> any_target(1, exact_limit);
  std::vector<std::pair<std::int64_t, std::int64_t>> pairs = {{-exact_limit, exact_limit},
                                                              {exact_limit, exact_limit},
                                                              {-exact_limit, 1},
                                                              {0, exact_limit},
                                                              {exact_limit, 1},
                                                              {1, exact_limit},
                                                              {-exact_limit + 1, exact_limit}};
  for (int i = 0; i < 100000; ++i)
    pairs.emplace_back(any_start(random) >> (i % 50), any_target(random) >> (i % 63));
  for (auto [start, target] : pairs) {
    if (target < 1) continue;
    std::int64_t term = first_term(start, target);
    EXPECT_GE(term, start);
    EXPECT_GE(run_sum(start, term), target) << start << " " << target;
    if (term > start) {
      EXPECT_LT(run_sum(start, term - 1), target) << start << " " << target;
    }
  }
}

TEST(FirstTermInSteps, AgreesWithTheExactAnswerWhileTheSquareStaysBelow2To53) {
  std::mt19937_64 random(5);
  std::uniform_int_distribution<std::int64_t> start_in(-1000000, 1000000);
  std::uniform_int_distribution<std::int64_t> target_in(0, 1000000000000);
  std::uniform_int_distribution<std::int64_t> wide_start_in(-47453132, 47453132);  // (2S - 1)^2 < 2^53
  for (int i = 0; i < 200000; ++i) {
    std::int64_t start = i % 2 ? start_in(random) : wide_start_in(random);
    std::int64_t square = (2 * start - 1) * (2 * start - 1);
    std::int64_t target =
        i % 2 ? target_in(random) : (((std::int64_t{1} << 53) - square) / 8 - 1) >> (i % 40);
    ASSERT_EQ(static_cast<double>(first_term(start, target)),
              first_term_in_steps(static_cast<double>(start), static_cast<double>(target)))
        << start << " " << target;
  }
}

TEST(FirstTermInSteps, FollowsTheStepsForFractionsAndNegativeTargets) {
  EXPECT_EQ(4.5, first_term_in_steps(2.5, 10));
  EXPECT_EQ(9, first_term_in_steps(10, -5));
  EXPECT_EQ(-220, first_term_in_steps(10, -100));
  EXPECT_TRUE(std::isinf(first_term_in_steps(1e300, 1)));
  EXPECT_FALSE(std::isfinite(first_term_in_steps(-1.7e308, 0)));
}

}  // namespace
}  // namespace sumreach
