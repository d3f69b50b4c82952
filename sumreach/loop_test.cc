/*
 * Drives answer_pairs through whole input texts, comparing the bytes written and any error
 * message. The cases reach the 64-bit, 128-bit, BigInt and floating-point paths. The error cases
 * check that answers already given are kept before the failure.
 */
#include "sumreach/loop.h"

#include <gtest/gtest.h>

#include <string>

#include "e2e/loop_runs.h"

namespace sumreach {
namespace {

TEST(AnswerPairs, AnswersEachPair) {
  // For example, "1 10" gives 4, since 1+2+3+4 = 10. "-3 1" gives 4, since -3 through 3 sum to 0.
  // For "2.5 10" the steps give 4.5, written as 4. Spellings in decimal, exponent, hex or with a
  // sign all read as 12 and 100. For "-2^62 2^62" the symmetric run through 2^62 sums to 0, so one
  // more term is needed.
  e2e::expect_runs(answer_pairs,
                   {
                       {"", ""},
                       {" \n\t ", ""},
                       {"1 10\n1 11\n3 12\n3 13\n10 5\n", "4\n5\n5\n6\n10\n"},
                       {"1 1 10 10 10 11 3 3", "1\n10\n11\n3\n"},
                       {"5 0\n0 1\n0 5\n-3 1\n", "4\n1\n3\n4\n"},
                       {"100 1000000\n1 1000000000\n1 2147483648\n", "1418\n44721\n65536\n"},
                       {"2.5 10\n0.5 1\n", "4\n2\n"},
                       {"1\n10\n\n1 11", "4\n5\n"},
                       {"12 100\n12.0 100\n1.2e1 1e2\n0xc 0x64\n+12 100.\n", "18\n18\n18\n18\n18\n"},
                       {"4611686018427387904 4611686018427387904\n", "4611686018427387904\n"},
                       {"-4611686018427387904 4611686018427387904\n", "4611686018427387905\n"},
                       {"9007199254740993 0\n9007199254740993.0 0\n", "9007199254740992\n9007199254740992\n"},
                       {"99999999999999999999 0\n", "99999999999999999998\n"},
                       {"-0 -0\n-0.0 0\n", "0\n0\n"},
                   });
}

// Past 2^62 the pair goes to BigInt. "-1e300 1" answers 10^300 + 1, since the run from -10^300
// through 10^300 sums to 0. "0 1.5e19" takes BigInt only because the target passes the limit.
TEST(AnswerPairs, AnswersWholeNumbersBeyond2To62Exactly) {
  const std::string ten_to_300 = "1" + std::string(300, '0');
  const std::string ten_to_300_and_1 = "1" + std::string(299, '0') + "1";
  e2e::expect_runs(answer_pairs, {
                                     {"4611686018427387905 4611686018427387905\n", "4611686018427387905\n"},
                                     {"4611686018427387904 4611686018427387905\n", "4611686018427387905\n"},
                                     {"5000000000000000000 0\n", "4999999999999999999\n"},
                                     {"-9223372036854775808 0\n", "9223372036854775808\n"},
                                     {"1e300 1e300\n1e300 0x1p-0\n", ten_to_300 + "\n" + ten_to_300 + "\n"},
                                     {"-1e300 0\n-1e300 1\n", ten_to_300 + "\n" + ten_to_300_and_1 + "\n"},
                                     {"0x1p70 0\n", "1180591620717411303423\n"},
                                     {"1 1e40\n", "141421356237309504880\n"},
                                     {"0 1.5e19\n", "5477225575\n"},
                                 });
}

// The start 2^62 + 1 reaches the steps as the double 2^62, so the fractional target gives 2^62,
// not the start as typed.
TEST(AnswerPairs, FollowsTheStepsForAPairWithAFraction) {
  e2e::expect_runs(answer_pairs, {
                                     {"0.5 1e19\n", "4472135954\n"},
                                     {"4611686018427387905 0.5\n", "4611686018427387904\n"},
                                 });
}

// Each case lists the input, the output written before the error, the line the error points to,
// and the message. In "3 12abc", 12 is taken as the target, so "abc" fails as the next start. A
// long token is quoted cut to a prefix with "...".
TEST(AnswerPairs, RejectsWhatItCannotAnswerAfterTheEarlierAnswers) {
  e2e::expect_runs(
      answer_pairs,
      {
          {"1 10\n5", "4\n", 2, "expected a finite target of 0 or more, found end of input"},
          {"1 10\n5\n\n", "4\n", 3, "expected a finite target of 0 or more, found end of input"},
          {"1 10\nx 1", "4\n", 2, "expected a finite start value, found \"x\""},
          {"1 10\n3 12abc\n", "4\n5\n", 2, "expected a finite start value, found \"abc\""},
          {"1 10\n3abc 12\n", "4\n", 2, "expected a finite target of 0 or more, found \"abc\""},
          {"1 -5", "", 1, "expected a finite target of 0 or more, found \"-5\""},
          {"1 -0.5", "", 1, "expected a finite target of 0 or more, found \"-0.5\""},
          {"inf 1", "", 1, "expected a finite start value, found \"inf\""},
          {"1\nnan", "", 2, "expected a finite target of 0 or more, found \"nan\""},
          {"1e999 1", "", 1, "expected a finite start value, found \"1e999\""},
          // The pair as typed, quoted as every token is.
          {"1e300 0.5", "", 1,
           R"(expected a pair with a finite answer, found start value "1e300" and target "0.5")"},
          {"0.5\n1e308", "", 2,
           R"(expected a pair with a finite answer, found start value "0.5" and target "1e308")"},
          {"1 1\n+.50 0x1P1023abc", "1\n", 2,
           "expected a pair with a finite answer, found start value \"+.50\" and target "
           "\"0x1P1023\""},
          {"0." + std::string(45, '5') + " 1e308", "", 1,
           "expected a pair with a finite answer, found start value \"0." + std::string(38, '5') +
               "\"... and target \"1e308\""},
          {"- 1", "", 1, "expected a finite start value, found \"-\""},
      });
}

}  // namespace
}  // namespace sumreach
