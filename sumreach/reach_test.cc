/*
 * Checks the 64-bit first_term against a brute-force table for all small pairs, and against the
 * run-sum bounds up to exact_limit. It checks the BigInt overload against a reference at powers of
 * two and on huge pairs, and that the two overloads agree. It also checks that first_term_in_steps
 * matches the exact answer while every value stays exact in a double, and fixes a few of its
 * fractional, negative and overflowing results.
 */
#include "sumreach/reach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "sumreach/reference_first_term.h"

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
    // For a negative start the sum first falls, so the walk goes on until it has climbed past
    // 3000.
    for (std::int64_t last = start; reached.size() <= 3000; ++last) {
      sum += last;
      while (reached.size() <= 3000 && static_cast<std::int64_t>(reached.size()) <= sum)
        reached.push_back(last);
    }
    // Target 0 is left out: its answer follows the larger root, not the smallest run sum of at
    // least 0.
    for (std::int64_t target = 1; target <= 3000; ++target)
      ASSERT_EQ(reached[static_cast<std::size_t>(target)], first_term(start, target))
          << start << " " << target;
  }
}

TEST(FirstTerm, GivesTheLargerRootForATargetOfZero) {
  for (std::int64_t start : {1, 2, 5, 1000, -1, -7, 0}) {
    // Start 5 gives 4, the empty run. Start -7 gives 7, since -7 through 7 sum to 0.
    EXPECT_EQ(start >= 1 ? start - 1 : -start, first_term(start, 0)) << start;
    EXPECT_EQ(static_cast<double>(first_term(start, 0)), first_term_in_steps(static_cast<double>(start), 0));
  }
}

TEST(FirstTerm, IsExactUpToTheLimit) {
  std::mt19937_64 random(11);
  std::uniform_int_distribution<std::int64_t> any_start(-exact_limit, exact_limit);
  std::uniform_int_distribution<std::int64_t> any_target(1, exact_limit);
  // The extremes of exact_limit, and pairs either side of the 64-bit fast path's bounds, start
  // 2^30 and target 2^60.
  std::vector<std::pair<std::int64_t, std::int64_t>> pairs = {{-exact_limit, exact_limit},
                                                              {exact_limit, exact_limit},
                                                              {-exact_limit, 1},
                                                              {0, exact_limit},
                                                              {exact_limit, 1},
                                                              {1, exact_limit},
                                                              {-exact_limit + 1, exact_limit},
                                                              // Either side of where 64-bit steps end.
                                                              {1 << 30, std::int64_t{1} << 60},
                                                              {-(1 << 30), std::int64_t{1} << 60},
                                                              {(1 << 30) + 1, std::int64_t{1} << 60},
                                                              {-(1 << 30) - 1, (std::int64_t{1} << 60) + 1},
                                                              {1 << 30, (std::int64_t{1} << 60) + 1}};
  for (int i = 0; i < 100000; ++i)
    pairs.emplace_back(any_start(random) >> (i % 50), any_target(random) >> (i % 63));
  for (auto [start, target] : pairs) {
    // A shifted target can reach 0, for which the minimal-run property below does not hold.
    if (target < 1) continue;
    std::int64_t term = first_term(start, target);
    EXPECT_GE(term, start);
    EXPECT_GE(run_sum(start, term), target) << start << " " << target;
    // Minimality: one term fewer must fall short of the target.
    if (term > start) {
      EXPECT_LT(run_sum(start, term - 1), target) << start << " " << target;
    }
  }
}

using boost::multiprecision::cpp_int;

// Whether first_term agrees with the reference on the pair.
void expect_first_term(const cpp_int& start, const cpp_int& target) {
  // Comparing decimal strings checks decimal() as well.
  EXPECT_EQ(reference_first_term(start, target).str(), first_term(BigInt(start), BigInt(target)).decimal())
      << start << " " << target;
}

TEST(FirstTerm, IsExactBeyondTheLimitAtThePowersOfTwo) {
  std::vector<cpp_int> magnitudes;
  for (unsigned exponent : {61u, 62u, 63u, 64u, 126u, 127u, 128u, 129u, 1000u}) {
    // Values either side of 2^k cross the exact limit and the 64- and 128-bit boundaries, where
    // carries and borrows reach whole limbs.
    for (int offset : {-1, 0, 1}) magnitudes.push_back((cpp_int(1) << exponent) + offset);
  }
  for (const cpp_int& start : magnitudes) {
    for (const cpp_int& target : magnitudes) {
      expect_first_term(start, target);
      expect_first_term(-start, target);
    }
  }
}

// A number of exactly `bits` bits in long runs of ones and zeros, up to 100
// bits each, whose sums and squares carry and borrow across whole limbs.
cpp_int with_long_runs(std::mt19937_64& random, unsigned bits) {
  cpp_int value = 0;
  bool ones = true;
  // The first run is ones, so the top bit is set and the value has exactly `bits` bits.
  for (unsigned done = 0; done < bits; ones = !ones) {
    auto run = std::min(bits - done, static_cast<unsigned>(1 + random() % 100));
    value <<= run;
    if (ones) value |= (cpp_int(1) << run) - 1;
    done += run;
  }
  return value;
}

TEST(FirstTerm, IsExactForHugePairs) {
  std::mt19937_64 random(13);
  for (int i = 0; i < 3000; ++i) {
    // Random bit lengths up to 1000.
    cpp_int start = with_long_runs(random, static_cast<unsigned>(1 + random() % 1000));
    cpp_int target = with_long_runs(random, static_cast<unsigned>(1 + random() % 1000));
    if (i % 2) start = -start;
    // Targets 0, 1 and 2 bring in the D = 0 rule and the smallest runs.
    if (i % 7 == 0) target = random() % 3;
    ASSERT_EQ(reference_first_term(start, target).str(), first_term(BigInt(start), BigInt(target)).decimal())
        << start << " " << target;
  }
}

TEST(FirstTerm, AgreesIn128BitAndBigIntegersUpToTheLimit) {
  std::mt19937_64 random(3);
  std::uniform_int_distribution<std::int64_t> any_start(-exact_limit, exact_limit);
  // Targets start at 0 here, since both overloads follow the same larger-root rule there.
  std::uniform_int_distribution<std::int64_t> any_target(0, exact_limit);
  for (int i = 0; i < 20000; ++i) {
    std::int64_t start = any_start(random) >> (i % 63);
    std::int64_t target = any_target(random) >> (i % 61);
    ASSERT_EQ(std::to_string(first_term(start, target)), first_term(BigInt(start), BigInt(target)).decimal())
        << start << " " << target;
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
    // (2^53 - square) / 8 - 1 keeps E = (2S - 1)^2 + 8D below 2^53, and the shift spreads targets
    // below that edge.
    std::int64_t target =
        i % 2 ? target_in(random) : (((std::int64_t{1} << 53) - square) / 8 - 1) >> (i % 40);
    ASSERT_EQ(static_cast<double>(first_term(start, target)),
              first_term_in_steps(static_cast<double>(start), static_cast<double>(target)))
        << start << " " << target;
  }
}

TEST(FirstTermInSteps, FollowsTheStepsForFractionsAndNegativeTargets) {
  // Trace for 2.5 and 10: A = 6, E = 36 + 60 = 96, and (-6 + 9.798) / 2 rounds up to 2, so 2.5 + 2
  // = 4.5.
  EXPECT_EQ(4.5, first_term_in_steps(2.5, 10));
  // Trace for 10 and -5: E = 441 - 120 = 321, and (-21 + 17.92) / 2 = -1.54 rounds up to -1, so 9.
  EXPECT_EQ(9, first_term_in_steps(10, -5));
  // Trace for 10 and -100: E = 441 - 880 = -439 is carried on unrooted, and (-21 - 439) / 2 =
  // -230, so 10 - 230 = -220.
  EXPECT_EQ(-220, first_term_in_steps(10, -100));
  // A = 2e300 squared overflows when stored to double, and the infinity carries through to the
  // answer.
  EXPECT_TRUE(std::isinf(first_term_in_steps(1e300, 1)));
  EXPECT_FALSE(std::isfinite(first_term_in_steps(-1.7e308, 0)));
}

}  // namespace
}  // namespace sumreach
