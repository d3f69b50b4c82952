#include "squarepath/loop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>

#include "e2e/process.h"
#include "squarepath/path.h"
#include "textio/errors.h"

namespace squarepath {
namespace {

std::string answer_text(std::string_view input, std::size_t chunk = 1 << 20) {
  textio::Input in(input, chunk);
  std::string sink;
  textio::Output out(sink, 16);
  answer_steps(in, out);
  out.flush();
  return sink;
}

TEST(AnswerSteps, AnswersEveryStepWhateverTheLayoutAndChunking) {
  std::mt19937_64 random(4);
  std::string input, expected;
  for (int i = 0; i < 20000; ++i) {
    std::uint64_t step = 1 + (random() >> (1 + random() % 63));
    input += std::to_string(step) + (random() % 3 == 0 ? "\r\n" : random() % 2 == 0 ? " " : "\t\n ");
    Cell cell = cell_of_step(step);
    expected += std::to_string(cell.first) + " " + std::to_string(cell.second) + "\n";
  }
  for (std::size_t chunk : {1U, 7U, 4096U, 1U << 20}) {
    EXPECT_EQ(expected, answer_text(input, chunk)) << chunk;
    EXPECT_EQ(expected, answer_text(input + "0", chunk)) << chunk;
  }
}

TEST(AnswerSteps, StopsAtTheZeroWithoutReadingOn) {
  EXPECT_EQ("", answer_text("0 abc"));
  EXPECT_EQ("1 1\n", answer_text("1\n0\n-5 99999999999999999999 x"));
  EXPECT_EQ("1 1\n", answer_text("+1 -0 x"));
  EXPECT_EQ("1 1\n1 1\n", answer_text("1 00001 +0000 x", 1));
}

TEST(AnswerSteps, RejectsWhatIsNotAStepNumberOnItsLine) {
  struct Row {
    const char* input;
    long line;
    const char* message;
  };
  const Row rows[] = {
      {"3\n-5\n", 2, "a step number out of range: \"-5\""},
      {"3 \n\n  -1x 0", 3, "a step number out of range: \"-1x\""},
      {"9223372036854775808", 1, "a step number out of range: \"9223372036854775808\""},
      {"1 12abc", 1, "expected a step number, found \"abc\""},
      {"abc 0", 1, "expected a step number, found \"abc\""},
      {"+ 1", 1, "expected a step number, found \"+\""},
  };
  for (const Row& row : rows) {
    try {
      answer_text(row.input);
      ADD_FAILURE() << row.input;
    } catch (const textio::InputError& error) {
      EXPECT_EQ(row.line, error.line) << row.input;
      EXPECT_EQ(row.message, error.message) << row.input;
    }
  }
}

TEST(AnswerSteps, ShowsEachAnswerBeforeTheNextStepArrives) {
  e2e::Session session(e2e::program_path("squarepath"));
  session.send("8\n");
  EXPECT_EQ("2 3\n", session.receive(4, std::chrono::seconds(10)));
  session.send("20 2");
  EXPECT_EQ("2 3\n5 4\n", session.receive(8, std::chrono::seconds(10)));
  session.send("5\n0\n");
  EXPECT_EQ("2 3\n5 4\n1 5\n", session.receive(12, std::chrono::seconds(10)));
  EXPECT_EQ(0, session.finish());
}

}  // namespace
}  // namespace squarepath
