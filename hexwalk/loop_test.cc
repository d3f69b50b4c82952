/*
 * Tests answer_steps end to end against cell_of_step, whose coordinates, formatted as "X Y\n",
 * make the expected output. It covers random steps in mixed layouts and chunk sizes, three sweeps
 * over the whole table, quiet ends at tokens that are not integers, and rejections that report the
 * line and the token found.
 */
#include "hexwalk/loop.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "e2e/loop_runs.h"
#include "hexwalk/cell.h"

namespace hexwalk {
namespace {

TEST(AnswerSteps, AnswersEveryStepWhateverTheLayoutAndChunking) {
  std::mt19937_64 random(8);
  std::string input, expected;
  for (int i = 0; i < 20000; ++i) {
    // Even i draw steps below 100200, around the table's range. Odd i shift a 64-bit draw right by
    // 1 to 63 bits, so steps reach every magnitude up to 2^63 - 1.
    std::uint64_t step = i % 2 == 0 ? random() % 100200 : random() >> (1 + random() % 63);
    // Separators: "\r\n" about a third of the time, otherwise " " or "\t\n " about equally often.
    input += std::to_string(step) + (random() % 3 == 0 ? "\r\n" : random() % 2 == 0 ? " " : "\t\n ");
    Cell cell = cell_of_step(step);
    expected += std::to_string(cell.x) + " " + std::to_string(cell.y) + "\n";
  }
  // Chunk sizes run from one byte to 1 << 20, so tokens fall across chunk boundaries.
  for (std::size_t chunk : {1U, 7U, 4096U, 1U << 20})
    EXPECT_EQ(expected, e2e::answers(answer_steps, input, chunk)) << chunk;
}

// The table of lines is built only once a run has answered 10,000 steps
// within it: every step of the table, three times over, is answered the
// same before and after.
TEST(AnswerSteps, AnswersTheSameBeforeAndAfterTheTableIsBuilt) {
  std::string input, expected;
  for (int round = 0; round < 3; ++round) {
    for (std::uint64_t step = 0; step <= 100102; ++step) {
      input += std::to_string(step) + "\n";
      Cell cell = cell_of_step(step);
      expected += std::to_string(cell.x) + " " + std::to_string(cell.y) + "\n";
    }
  }
  // EXPECT_TRUE on == keeps a failure from printing both strings of over 300,000 lines.
  EXPECT_TRUE(expected == e2e::answers(answer_steps, input));
}

TEST(AnswerSteps, EndsQuietlyAtATokenThatDoesNotBeginWithAnInteger) {
  // Each pair is an input and its whole output. Reading stops at "abc", "-x", "+" or "--5", and
  // later tokens, even "-5", are never read. "-0" counts as step 0.
  e2e::expect_runs(answer_steps, {
                                     {"12abc 1", "-2 1\n"},
                                     {"1 -x 2", "0 0\n"},
                                     {"0 -0 + 1", "0 0\n0 0\n"},
                                     {"--5 1", ""},
                                     {"x -5", ""},
                                 });
}

TEST(AnswerSteps, RejectsNegativeAndHugeStepNumbersOnTheirLine) {
  // The fields are input, output written before the error, line number and message. Answers
  // already given stay written, and the message quotes the whole token.
  e2e::expect_runs(
      answer_steps,
      {
          {"3\n-5\n", "-1 1\n", 2, "expected a step number from 0 to 2^63 - 1, found \"-5\""},
          {"3 \n\n  -1x 0", "-1 1\n", 3, "expected a step number from 0 to 2^63 - 1, found \"-1x\""},
          {"9223372036854775808", "", 1,
           "expected a step number from 0 to 2^63 - 1, found \"9223372036854775808\""},
          {"-9223372036854775809", "", 1,
           "expected a step number from 0 to 2^63 - 1, found \"-9223372036854775809\""},
      });
}

}  // namespace
}  // namespace hexwalk
