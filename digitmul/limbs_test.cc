/*
 * Checks that to_limbs turns digit strings into eight-digit limbs, least significant first,
 * without zero limbs at the top, and that write_digits gives them back at an exact width with
 * leading zeros, alike on teams of one to five threads.
 */
#include "digitmul/limbs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

namespace digitmul {
namespace {

threads::Pool alone(1);

TEST(Limbs, ReadEightDigitsALimbAndDropZeroLimbsAtTheTop) {
  EXPECT_EQ((Limbs{0}), to_limbs("0000000000000000000", alone));
  EXPECT_EQ((Limbs{7}), to_limbs("7", alone));
  // Nine digits give one full limb from the last eight, 12345678, and a short top limb, 9, from
  // the one left.
  EXPECT_EQ((Limbs{12345678, 9}), to_limbs("912345678", alone));
  // Twenty-five digits split from the end into 1, 90000000, 0 and a one-digit 0; the two zero
  // limbs on top are dropped.
  EXPECT_EQ((Limbs{1, 90000000}), to_limbs("0000000009000000000000001", alone));
  EXPECT_EQ((Limbs{99999999, 99999999}), to_limbs("9999999999999999", alone));
}

TEST(Limbs, WriteExactlyTheWidthAsked) {
  std::string text(20, 'x');
  write_digits(Limbs{12345678, 9}, text.data(), 12, alone);
  EXPECT_EQ("000912345678xxxxxxxx", text);
  // Width 3 is under one limb, so limb 5 becomes 00000005 and only its last three digits are kept.
  write_digits(Limbs{5, 0, 0}, text.data(), 3, alone);
  EXPECT_EQ("005", text.substr(0, 3));
  for (std::string digits : {"1", "10000000", "100000000", "98765432109876543210123"}) {
    Limbs limbs = to_limbs(digits, alone);
    std::string back(digits.size(), 'x');
    write_digits(limbs, back.data(), back.size(), alone);
    EXPECT_EQ(digits, back);
  }
}

// Strings long enough to be read and written in chunks, with zeros at the
// top and a short limb there, give the same limbs and the same text back on
// every team.
TEST(Limbs, ReadAndWriteLongStringsAlikeOnEveryTeam) {
  std::mt19937 random(17);
  std::string digits(1'000'003, '0');
  for (std::size_t i = 20; i < digits.size(); ++i) digits[i] = static_cast<char>('0' + random() % 10);
  const Limbs limbs = to_limbs(digits, alone);
  ASSERT_EQ((digits.size() - 20 + limb_digits - 1) / limb_digits, limbs.size());
  for (unsigned threads = 1; threads <= 5; ++threads) {
    threads::Pool team(threads);
    EXPECT_EQ(limbs, to_limbs(digits, team)) << threads << " threads";
    std::string back(digits.size(), 'x');
    write_digits(limbs, back.data(), back.size(), team);
    EXPECT_EQ(digits, back) << threads << " threads";
  }
}

TEST(Limbs, WriteEveryLimbValueAsItsEightDigits) {
  char expected[16], written[8];
  // Every value below 100000, then every 997th, keeps the loop short while reaching each digit
  // count.
  for (std::uint32_t limb = 0; limb < limb_base; limb += limb < 100000 ? 1 : 997) {
    std::snprintf(expected, sizeof expected, "%08u", static_cast<unsigned>(limb));
    write_digits(Limbs{limb}, written, 8, alone);
    ASSERT_EQ(std::string_view(expected, 8), std::string_view(written, 8));
  }
}

}  // namespace
}  // namespace digitmul
