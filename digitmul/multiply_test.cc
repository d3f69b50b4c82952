#include "digitmul/multiply.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string>

#include "digitmul/simple_multiply.h"
#include "numeric/cpu.h"

namespace digitmul {
namespace {

std::string random_digits(std::mt19937& random, std::size_t length) {
  std::string digits(length, '0');
  for (char& c : digits) c = static_cast<char>('0' + random() % 10);
  return digits;
}

// The product of `multiply` at every level this processor runs, written
// with exactly L1 + L2 digits, checked against the digit-by-digit product
// brought to the same width.
void expect_simple_product(std::string_view a, std::string_view b,
                           std::size_t transform_limit = largest_transform) {
  std::string simple = multiply_simply(a, b);
  if (simple.size() < a.size() + b.size()) simple.insert(0, "0");
  for (numeric::CpuLevel level : numeric::runnable_cpu_levels()) {
    numeric::CpuLevelLimit limit(level);
    numeric::Team alone(1);
    Limbs product = multiply(to_limbs(a, alone), to_limbs(b, alone), alone, transform_limit);
    std::string text(a.size() + b.size(), 'x');
    write_digits(product, text.data(), text.size(), alone);
    ASSERT_EQ(simple, text) << a.size() << " x " << b.size() << " digits, transform limit " << transform_limit
                            << ", " << numeric::cpu_level_name(level);
  }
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

TEST(Multiply, AddsUpPiecesWhenOperandsExceedOneTransform) {
  std::mt19937 random(14);
  const std::size_t edge = schoolbook_limit * limb_digits;
  for (std::size_t limit : {4U, 64U, 1024U}) {
    for (auto [la, lb] : {std::pair{edge + 1, edge + 1}, {3 * edge, edge + 5}, {edge + 100, 2 * edge}}) {
      expect_simple_product(random_digits(random, la), random_digits(random, lb), limit);
      expect_simple_product(std::string(la, '9'), std::string(lb, '9'), limit);
    }
  }
}

}  // namespace
}  // namespace digitmul
