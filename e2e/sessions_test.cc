#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/process.h"

namespace e2e {
namespace {

// A program driven as a pipeline partner would drive it: each answer must
// reach the other end before more input is written, not when input ends.
struct Step {
  std::string send;
  std::string shown;  // all it has written since it started, before the next step is sent
};

struct Row {
  std::string program;
  std::vector<Step> steps;
  int status;
  // Whether the program must end by itself, at a sentinel or an error,
  // while its input stays open; otherwise its status is taken after
  // standard input is closed.
  bool ends_while_input_is_open = false;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.program; }

const std::vector<Row>& rows() {
  static const std::vector<Row> table = {
      {"squarepath", {{"8\n", "2 3\n"}, {"20 2", "2 3\n5 4\n"}, {"5\n0\n", "2 3\n5 4\n1 5\n"}}, 0},
      {"hexwalk", {{"7\n", "1 0\n"}, {"8 1", "1 0\n1 1\n"}, {"9\n", "1 0\n1 1\n2 0\n"}}, 0},
      {"gridhint",
       {{"2 2\n*.\n..\n", "Field #1:\n*1\n11\n"},
        {"1 1\n.\n", "Field #1:\n*1\n11\n\nField #2:\n0\n"},
        {"0 0\n", "Field #1:\n*1\n11\n\nField #2:\n0\n"}},
       0},
      // The second pair arrives in two writes.
      {"sumreach", {{"1 10\n", "4\n"}, {"2.5\n", "4\n"}, {"10\n", "4\n4\n"}}, 0},
      {"commonseq",
       {{"abc\nabd\n", "Case #1: you can visit at most 2 cities.\n"},
        {"x\n", "Case #1: you can visit at most 2 cities.\n"},
        {"yx\n", "Case #1: you can visit at most 2 cities.\nCase #2: you can visit at most 1 cities.\n"},
        {"#\n", "Case #1: you can visit at most 2 cities.\nCase #2: you can visit at most 1 cities.\n"}},
       0},
      {"runmedian", {{"1\n", "1\n"}, {"4\n", "1\n2\n"}}, 0},
      {"digitmul", {{"12 34\n", "408\n"}, {"99\n99\n", "408\n9801\n"}}, 0},
      // A number ends at the first byte that cannot go on it: its answer
      // does not wait for the end of the token.
      {"squarepath", {{"12", ""}, {"x", "3 4\n"}, {"yz\n", "3 4\n"}}, 1},
      {"sumreach", {{"1 10", ""}, {"x", "4\n"}}, 1},
      {"runmedian", {{"7", ""}, {"abc", "7\n"}}, 1},
      // The end of the run is decided at the byte that decides it.
      {"hexwalk", {{"12", ""}, {"abc", "-2 1\n"}}, 0, true},
      {"hexwalk", {{"5 x", "0 -1\n"}}, 0, true},
      {"squarepath", {{"8\n0\n", "2 3\n"}}, 0, true},
      {"gridhint", {{"1 1\n*\n0 0\n", "Field #1:\n*\n"}}, 0, true},
      {"commonseq", {{"a\na\n#", "Case #1: you can visit at most 1 cities.\n"}}, 0, true},
      {"digitmul", {{"12 3x4 ", ""}}, 1, true},
  };
  return table;
}

class Interactive : public testing::TestWithParam<Row> {};

// On one core and on four: answering in pieces holds nothing back either.
TEST_P(Interactive, ShowsEachAnswerBeforeMoreInputArrives) {
  const Row& row = GetParam();
  for (const char* jobs : {"--jobs=1", "--jobs=4"}) {
    Session session(program_path(row.program), {jobs});
    for (const Step& step : row.steps) {
      session.send(step.send);
      // Generous, since the machines running the tests are shared: only an
      // answer held back until more input comes should fail.
      ASSERT_EQ(step.shown, session.receive(step.shown.size(), std::chrono::seconds(10)))
          << jobs << " " << step.send;
    }
    if (row.ends_while_input_is_open) {
      EXPECT_EQ(row.status, session.wait_for_exit(std::chrono::seconds(10))) << jobs;
    } else {
      EXPECT_EQ(row.status, session.finish()) << jobs;
    }
  }
}

std::string row_name(const testing::TestParamInfo<Row>& info) {
  return info.param.program + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Programs, Interactive, testing::ValuesIn(rows()), row_name);

}  // namespace
}  // namespace e2e
