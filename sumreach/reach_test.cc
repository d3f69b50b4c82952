#include "sumreach/reach.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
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
    if (target < 1) continue;
    std::int64_t term = first_term(start, target);
    EXPECT_GE(term, start);
    EXPECT_GE(run_sum(start, term), target) << start << " " << target;
    if (term > start) {
      EXPECT_LT(run_sum(start, term - 1), target) << start << " " << target;
    }
  }
}

// Whether S + (S + 1) + ... + n, that is (n - S + 1)(S + n) / 2, reaches D.
bool reaches(const BigInt& start, const BigInt& last, const BigInt& target) {
  BigInt count, sum;
  mpz_sub(count.get(), last.get(), start.get());
  mpz_add_ui(count.get(), count.get(), 1);
  mpz_add(sum.get(), start.get(), last.get());
  mpz_mul(sum.get(), sum.get(), count.get());
  mpz_fdiv_q_2exp(sum.get(), sum.get(), 1);
  return mpz_cmp(sum.get(), target.get()) >= 0;
}

// The answer by its definition. For D >= 1 it lies in [|S|, |S| + D]: runs
// that end below |S| sum to at most 0 (or do not start), and beyond |S|
// every term adds at least 1. The run sums grow there, so bisection finds
// the first that reaches D.
BigInt reference_first_term(const BigInt& start, const BigInt& target) {
  BigInt low, high, middle;
  mpz_abs(low.get(), start.get());
  if (mpz_sgn(target.get()) == 0) {
    if (mpz_sgn(start.get()) > 0) mpz_sub_ui(low.get(), low.get(), 1);
    return low;
  }
  mpz_add(high.get(), low.get(), target.get());
  while (mpz_cmp(low.get(), high.get()) < 0) {
    mpz_add(middle.get(), low.get(), high.get());
    mpz_fdiv_q_2exp(middle.get(), middle.get(), 1);
    if (reaches(start, middle, target)) {
      mpz_set(high.get(), middle.get());
    } else {
      mpz_add_ui(low.get(), middle.get(), 1);
    }
  }
  return low;
}

BigInt power_of_two(unsigned long exponent, long offset) {
  BigInt value(offset);
  BigInt power;
  mpz_setbit(power.get(), exponent);
  mpz_add(value.get(), value.get(), power.get());
  return value;
}

TEST(FirstTerm, IsExactBeyondTheLimitAtThePowersOfTwo) {
  std::vector<BigInt> magnitudes;
  for (unsigned long exponent : {61ul, 62ul, 63ul, 64ul, 126ul, 127ul, 128ul, 129ul, 1000ul}) {
    for (long offset : {-1, 0, 1}) magnitudes.push_back(power_of_two(exponent, offset));
  }
  for (const BigInt& start : magnitudes) {
    for (const BigInt& target : magnitudes) {
      BigInt negative_start;
      mpz_neg(negative_start.get(), start.get());
      for (const BigInt* s : {&start, static_cast<const BigInt*>(&negative_start)}) {
        EXPECT_EQ(reference_first_term(*s, target).decimal(), first_term(*s, target).decimal())
            << s->decimal() << " " << target.decimal();
      }
    }
  }
}

TEST(FirstTerm, IsExactForHugePairs) {
  gmp_randstate_t state;
  gmp_randinit_mt(state);
  gmp_randseed_ui(state, 13);
  std::mt19937_64 random(13);
  for (int i = 0; i < 3000; ++i) {
    BigInt start, target;
    // Random bit lengths up to 1000, with long runs of ones and zeros.
    mpz_rrandomb(start.get(), state, 1 + random() % 1000);
    mpz_rrandomb(target.get(), state, 1 + random() % 1000);
    if (i % 2) mpz_neg(start.get(), start.get());
    if (i % 7 == 0) mpz_set_ui(target.get(), random() % 3);
    ASSERT_EQ(reference_first_term(start, target).decimal(), first_term(start, target).decimal())
        << start.decimal() << " " << target.decimal();
  }
  gmp_randclear(state);
}

TEST(FirstTerm, AgreesIn128BitAndGmpIntegersUpToTheLimit) {
  std::mt19937_64 random(3);
  std::uniform_int_distribution<std::int64_t> any_start(-exact_limit, exact_limit);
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
