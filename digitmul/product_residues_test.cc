/*
 * Tests agrees_with_product three ways: a table of small operands against texts of right or wrong
 * form and value; random operands whose digit-by-digit products must pass while single changed or
 * swapped digits fail; and one long spmul product checked the same way.
 */
#include "digitmul/product_residues.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "digitmul/random_digits.h"
#include "digitmul/simple_multiply.h"
#include "digitmul/spmul.h"

namespace digitmul {
namespace {

// At a few places, the digit changed to the next and, when the digit after
// it differs, the two swapped: wrong texts of the right length.
std::vector<std::string> wrong_digits(const std::string& text) {
  std::vector<std::string> wrong;
  // On a one-digit text, size() - 2 wraps to a huge value and 1 is past the end; the next line
  // skips both. Short texts repeat places, which only repeats wrong texts.
  for (std::size_t at : {std::size_t{0}, std::size_t{1}, text.size() / 2, text.size() - 2, text.size() - 1}) {
    if (at >= text.size()) continue;
    std::string changed = text;
    // The digit goes up by one modulo 10, so '9' becomes '0': 408 changed at 0 gives 508.
    changed[at] = static_cast<char>('0' + (changed[at] - '0' + 1) % 10);
    wrong.push_back(changed);
    // Swapping equal digits would leave the true product, which must pass.
    if (at + 1 < text.size() && text[at] != text[at + 1]) {
      std::string swapped = text;
      std::swap(swapped[at], swapped[at + 1]);
      wrong.push_back(swapped);
    }
  }
  return wrong;
}

TEST(ProductResidues, TellTheProductFromTextsOfTheWrongFormOrValue) {
  struct Case {
    const char *a, *b, *text;
    bool agrees;
  };
  // Leading zeros of operands widen the text: 007 x 12 takes 3 + 2 - 1 = 4 digits, so 0084 agrees
  // while 084 and 00084 do not. A text one digit longer must lead with a nonzero digit, so 0408
  // and 06 fail.
  for (auto [a, b, text, agrees] : {
           Case{"2", "3", "6", true},
           {"12", "34", "408", true},
           {"99", "99", "9801", true},
           {"007", "12", "0084", true},
           {"00", "00", "000", true},
           {"00", "5", "00", true},
           {"12", "34", "409", false},
           {"12", "34", "0408", false},
           {"12", "34", "40", false},
           {"2", "3", "06", false},
           {"007", "12", "084", false},
           {"007", "12", "00084", false},
           {"12", "34", "4x8", false},
           {"99", "99", "980", false},
           {"5", "5", "52", false},
       }) {
    EXPECT_EQ(agrees, agrees_with_product(a, b, text)) << a << " x " << b << " as " << text;
  }
}

// Lengths on both sides of the 18 digits a step of the residues takes.
TEST(ProductResidues, AcceptEveryProductAndNoChangedDigitOfIt) {
  std::mt19937 random(31);
  for (std::size_t la : {1U, 17U, 18U, 19U, 36U, 37U, 100U}) {
    for (std::size_t lb : {1U, 18U, 19U, 55U}) {
      std::string a = random_digits(random, la), b = random_digits(random, lb);
      std::string text = multiply_simply(a, b);
      EXPECT_TRUE(agrees_with_product(a, b, text)) << a << " x " << b;
      for (const std::string& wrong : wrong_digits(text))
        EXPECT_FALSE(agrees_with_product(a, b, wrong)) << a << " x " << b << " as " << wrong;
    }
  }
}

// Operands too long for the digit-by-digit product in a fuzz run.
TEST(ProductResidues, AcceptALongProductAndNoChangedDigitOfIt) {
  std::mt19937 random(32);
  std::string a = random_digits(random, 250000), b = random_digits(random, 49999);
  ProductRoom room;
  threads::Pool alone(1);
  std::string text(spmul(a, b, room, alone));
  EXPECT_TRUE(agrees_with_product(a, b, text));
  for (const std::string& wrong : wrong_digits(text)) EXPECT_FALSE(agrees_with_product(a, b, wrong));
}

}  // namespace
}  // namespace digitmul
