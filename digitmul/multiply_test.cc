#include "digitmul/multiply.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string>
#include <vector>

#include "digitmul/random_digits.h"
#include "digitmul/reference_product.h"
#include "digitmul/simple_multiply.h"
#include "numeric/cpu.h"

namespace digitmul {
namespace {

// The product of `multiply`, written with exactly L1 + L2 digits.
std::string product_text(std::string_view a, std::string_view b, std::size_t transform_limit,
                         threads::Pool& team) {
  Limbs product = multiply(to_limbs(a, team), to_limbs(b, team), team, transform_limit);
  std::string text(a.size() + b.size(), 'x');
  write_digits(product, text.data(), text.size(), team);
  return text;
}

// The digit-by-digit product brought to the same width.
std::string simple_product(std::string_view a, std::string_view b) {
  std::string simple = multiply_simply(a, b);
  if (simple.size() < a.size() + b.size()) simple.insert(simple.begin(), '0');
  return simple;
}

// The product of `multiply` at every level this processor runs must be
// `expected`.
void expect_product(const std::string& expected, std::string_view a, std::string_view b,
                    std::size_t transform_limit) {
  threads::Pool alone(1);
  for (numeric::CpuLevel level : numeric::runnable_cpu_levels()) {
    numeric::CpuLevelLimit limit(level);
    ASSERT_EQ(expected, product_text(a, b, transform_limit, alone))
        << a.size() << " x " << b.size() << " digits, transform limit " << transform_limit << ", "
        << numeric::cpu_level_name(level);
  }
}

void expect_simple_product(std::string_view a, std::string_view b,
                           std::size_t transform_limit = largest_transform) {
  expect_product(simple_product(a, b), a, b, transform_limit);
}

TEST(Multiply, AgreesWithTheSimpleProductOnRandomLengths) {
  std::mt19937 random(11);
  for (int round = 0; round < 30; ++round) {
    std::size_t la = 1 + random() % 5000, lb = 1 + random() % (round % 3 == 0 ? 60 : 5000);
    expect_simple_product(random_digits(random, la), random_digits(random, lb));
  }
}

// Digit counts on both sides of the row-by-row limit and of whole limbs,
// and column sums as large as they get (all nines).
TEST(Multiply, AgreesAcrossTheChangeOfMethod) {
  std::mt19937 random(12);
  const std::size_t edge = schoolbook_limit * limb_digits;
  for (auto [la, lb] : {std::pair{edge, edge},
                        {edge, edge + 1},
                        {edge + 1, edge + 1},
                        {edge + 1, edge + 9},
                        {edge - 1, 3 * edge},
                        {edge + 1, 3 * edge}}) {
    expect_simple_product(random_digits(random, la), random_digits(random, lb));
    expect_simple_product(std::string(la, '9'), std::string(lb, '9'));
  }
}

// Rows of the shorter operand go four at a time; every count of rows left
// over, with column sums as large as they get.
TEST(Multiply, AgreesForEveryCountOfRowsLeftOverByGroupsOfFour) {
  std::mt19937 random(15);
  for (std::size_t limbs = 1; limbs <= 9; ++limbs) {
    std::size_t digits = limbs * limb_digits;
    expect_simple_product(std::string(500, '9'), std::string(digits, '9'));
    expect_simple_product(random_digits(random, 500), random_digits(random, digits - 1));
  }
}

// A transform of 2 * half points holds operands of up to `half` limbs each;
// the longest product that fits fills every point. `half` is the smallest
// power of two for which all three sizes go past the row-by-row limit.
TEST(Multiply, AgreesWhereTheTransformSizeDoubles) {
  constexpr std::size_t half = std::bit_ceil(schoolbook_limit + 2);
  static_assert(2 * half <= largest_transform);
  std::mt19937 random(13);
  for (std::size_t limbs : {half - 1, half, half + 1}) {
    ASSERT_GT(limbs, schoolbook_limit) << "would be multiplied row by row";
    std::size_t digits = limbs * limb_digits;
    expect_simple_product(std::string(digits, '9'), std::string(digits, '9'));
    expect_simple_product(random_digits(random, digits), random_digits(random, digits + 1));
  }
}

// Products of about 1000 limbs under transform limits that make them one
// transform (4096), two of half the size (1024), or pieces whose products
// are added up, each from two transforms (64, 4). Transforms of four points
// make tens of thousands of pieces: the shortest pair alone takes them.
TEST(Multiply, AgreesWhetherOneTransformTwoOrPiecesGiveTheProduct) {
  struct Case {
    std::size_t first_digits, second_digits;
    std::vector<std::size_t> limits;
  };
  const std::size_t edge = schoolbook_limit * limb_digits;
  const Case cases[] = {
      {edge + 1, edge + 1, {4, 64, 1024, 4096}},
      {3 * edge, edge + 5, {64, 1024, 4096}},
      {edge + 100, 2 * edge, {64, 1024, 4096}},
  };
  std::mt19937 random(14);
  for (const Case& c : cases) {
    for (bool nines : {false, true}) {
      const std::string a = nines ? std::string(c.first_digits, '9') : random_digits(random, c.first_digits);
      const std::string b =
          nines ? std::string(c.second_digits, '9') : random_digits(random, c.second_digits);
      const std::string simple = simple_product(a, b);
      for (std::size_t limit : c.limits) expect_product(simple, a, b, limit);
    }
  }
}

// Products long enough that every pass is shared out on the team: one
// transform of 2^17 points, then one of 2^18, whose tables of roots the
// thread keeps for shorter ones and makes anew for longer; one of 2^16
// and a shorter product for the top columns; two of 2^16 each; and
// pieces, each from two transforms. All nines carry across every chunk of
// the carry pass. Every team size must give the product of Boost's
// integers: the digits of a team of one are checked as a number, and every
// other team must give the same digits.
TEST(Multiply, LongProductsAgreeWithBoostOnEveryTeam) {
  struct Case {
    std::size_t first_digits, second_digits, transform_limit;
    bool nines;
  };
  constexpr std::size_t limbs = 40'000 * limb_digits;
  const Case cases[] = {
      {3 * limbs / 2, 3 * limbs / 2, largest_transform, false},
      {3 * limbs, 3 * limbs, largest_transform, false},
      {limbs, limbs, largest_transform, false},
      {limbs, limbs, std::size_t{1} << 16, true},
      {3 * limbs / 2, 3 * limbs / 2, std::size_t{1} << 16, false},
      {2 * limbs, limbs / 2, std::size_t{1} << 15, false},
  };
  std::mt19937 random(16);
  for (const Case& c : cases) {
    const std::string a = c.nines ? std::string(c.first_digits, '9') : random_digits(random, c.first_digits);
    const std::string b =
        c.nines ? std::string(c.second_digits, '9') : random_digits(random, c.second_digits);
    threads::Pool alone(1);
    const std::string expected = product_text(a, b, c.transform_limit, alone);
    ASSERT_TRUE(is_product(expected, a, b))
        << c.first_digits << " x " << c.second_digits << " digits, transform limit " << c.transform_limit;
    for (unsigned threads = 2; threads <= 5; ++threads) {
      threads::Pool team(threads);
      ASSERT_EQ(expected, product_text(a, b, c.transform_limit, team))
          << c.first_digits << " x " << c.second_digits << " digits, transform limit " << c.transform_limit
          << ", " << threads << " threads";
    }
  }
}

// Products a little longer than a transform of m points, whose top
// columns come from the product of the operands' top limbs alone: that
// product split the same way again (1090 x 1089 limbs), all of the shorter
// operand reaching the top columns (4500 x 600), and m at the transform
// limit (520 x 520 under a limit of 1024).
TEST(Multiply, AgreesWhenTheTopColumnsComeFromAShorterProduct) {
  struct Case {
    std::size_t first_limbs, second_limbs, transform_limit;
  };
  const Case cases[] = {
      {1100, 1100, largest_transform},
      {1090, 1089, largest_transform},
      {4500, 600, largest_transform},
      {520, 520, 1024},
  };
  std::mt19937 random(17);
  for (const Case& c : cases) {
    for (bool nines : {false, true}) {
      const std::size_t la = c.first_limbs * limb_digits, lb = c.second_limbs * limb_digits;
      const std::string a = nines ? std::string(la, '9') : random_digits(random, la);
      const std::string b = nines ? std::string(lb, '9') : random_digits(random, lb);
      const std::string expected = reference_product(a, b);
      expect_product(expected, a, b, c.transform_limit);
      threads::Pool team(3);
      ASSERT_EQ(expected, product_text(a, b, c.transform_limit, team))
          << la << " x " << lb << " digits on a team of 3";
    }
  }
}

}  // namespace
}  // namespace digitmul
