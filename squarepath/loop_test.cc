/*
 * Runs answer_steps through the e2e helpers: random steps with mixed separators, answered at
 * several chunk sizes, with and without a final 0; stopping at 0; and the error and line reported
 * for each kind of bad token.
 */
#include "squarepath/loop.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "e2e/loop_runs.h"
#include "squarepath/path.h"

namespace squarepath {
namespace {

TEST(AnswerSteps, AnswersEveryStepWhateverTheLayoutAndChunking) {
  std::mt19937_64 random(4);
  std::string input, expected;
  for (int i = 0; i < 20000; ++i) {
    // A shift of 1 to 63 spreads the steps over many magnitudes; adding 1 keeps them from being 0.
    std::uint64_t step = 1 + (random() >> (1 + random() % 63));
    input += std::to_string(step) + (random() % 3 == 0 ? "\r\n" : random() % 2 == 0 ? " " : "\t\n ");
    Cell cell = cell_of_step(step);
    expected += std::to_string(cell.first) + " " + std::to_string(cell.second) + "\n";
  }
  for (std::size_t chunk : {1U, 7U, 4096U, 1U << 20}) {
    EXPECT_EQ(expected, e2e::answers(answer_steps, input, chunk)) << chunk;
    // A trailing 0 ends the input and adds no line.
    EXPECT_EQ(expected, e2e::answers(answer_steps, input + "0", chunk)) << chunk;
  }
}

// Leading zeros and a plus sign are taken: "+0000" is the 0 that ends the run, so the "x" after it
// is never read.
TEST(AnswerSteps, StopsAtTheZeroWithoutReadingOn) {
  e2e::expect_runs(answer_steps, {
                                     {"0 abc", ""},
                                     {"1\n0\n-5 99999999999999999999 x", "1 1\n"},
                                     {"+1 -0 x", "1 1\n"},
                                     {"1 00001 +0000 x", "1 1\n1 1\n"},
                                 });
}

// The third field is the line of the bad token; the "12abc" row shows that the digits 12 are
// answered before "abc" is rejected.
TEST(AnswerSteps, RejectsWhatIsNotAStepNumberOnItsLine) {
  e2e::expect_runs(
      answer_steps,
      {
          {"3\n-5\n", "2 2\n", 2, "expected a step number from 0 to 2^63 - 1, found \"-5\""},
          {"3 \n\n  -1x 0", "2 2\n", 3, "expected a step number from 0 to 2^63 - 1, found \"-1x\""},
          {"9223372036854775808", "", 1,
           "expected a step number from 0 to 2^63 - 1, found \"9223372036854775808\""},
          {"1 12abc", "1 1\n3 4\n", 1, "expected a step number from 0 to 2^63 - 1, found \"abc\""},
          {"abc 0", "", 1, "expected a step number from 0 to 2^63 - 1, found \"abc\""},
          {"+ 1", "", 1, "expected a step number from 0 to 2^63 - 1, found \"+\""},
      });
}

}  // namespace
}  // namespace squarepath
