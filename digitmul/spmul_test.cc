/*
 * Checks spmul on a one-thread pool against known 600-digit products, and against multiply_simply
 * for operands with leading zeros, in either order and with all-zero operands.
 */
#include "digitmul/spmul.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "digitmul/simple_multiply.h"

namespace digitmul {
namespace {

std::string product(std::string_view a, std::string_view b) {
  ProductRoom room;
  threads::Pool alone(1);
  return std::string(spmul(a, b, room, alone));
}

TEST(Spmul, MultipliesOperandsOf600DigitsExactly) {
  std::string nines(600, '9');
  // (10^600 - 1)^2 = 10^1200 - 2 * 10^600 + 1 is 599 nines, an 8, 599 zeros and a 1: 1200 digits.
  EXPECT_EQ(std::string(599, '9') + "8" + std::string(599, '0') + "1", product(nines, nines));
  std::string power = "1" + std::string(599, '0');
  EXPECT_EQ("1" + std::string(1198, '0'), product(power, power));
}

TEST(Spmul, KeepsLeadingZerosAtEverySizeInEitherOrder) {
  std::mt19937 random(21);
  for (std::size_t zeros : {1U, 7U, 8U, 9U, 383U, 384U, 385U, 2000U}) {
    for (std::size_t digits : {1U, 5U, 8U, 400U, 1500U}) {
      std::string a(zeros, '0'), b(digits, '0');
      for (char& c : b) c = static_cast<char>('1' + random() % 9);
      a += b;
      std::string text = product(a, b);
      EXPECT_EQ(multiply_simply(a, b), text) << zeros << " zeros, " << digits << " digits";
      EXPECT_EQ(text, product(b, a));
      std::string zero(zeros + 1, '0');
      // A zero of zeros + 1 digits times b gives zeros + b.size() digits, all '0', as there is no
      // carry to add one.
      EXPECT_EQ(std::string(zero.size() + b.size() - 1, '0'), product(zero, b));
    }
  }
}

}  // namespace
}  // namespace digitmul
