#include "e2e/cases.h"

#include <gtest/gtest.h>

#include <csignal>

#include "e2e/process.h"

namespace e2e {
namespace {

class RecordedCase : public testing::TestWithParam<Case> {};

TEST_P(RecordedCase, GivesTheRecordedBytesAndStatus) {
  const Case& c = GetParam();
  Outcome outcome = run_program(program_path(c.program), c.input);
  EXPECT_EQ(c.out, outcome.out);
  EXPECT_EQ(c.err.value_or(""), outcome.err);
  EXPECT_EQ(c.err ? 1 : 0, outcome.status);
}

std::string case_name(const testing::TestParamInfo<Case>& info) {
  std::string name = info.param.program + "_" + info.param.name;
  for (char& ch : name) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordedCase, testing::ValuesIn(all_cases()), case_name);

class EveryProgram : public testing::TestWithParam<std::string> {};

std::string example_input(const std::string& program) {
  for (const auto& c : all_cases()) {
    if (c.program == program && c.name == "example") return c.input;
  }
  return {};
}

TEST_P(EveryProgram, ReportsAFullDisk) {
  Outcome outcome = run_program(program_path(GetParam()), example_input(GetParam()), Stdout::dev_full);
  EXPECT_EQ(GetParam() + ": write error: No space left on device\n", outcome.err);
  EXPECT_EQ(1, outcome.status);
}

TEST_P(EveryProgram, ReportsAClosedStandardOutput) {
  Outcome outcome = run_program(program_path(GetParam()), example_input(GetParam()), Stdout::closed);
  EXPECT_EQ(GetParam() + ": write error: Bad file descriptor\n", outcome.err);
  EXPECT_EQ(1, outcome.status);
}

TEST_P(EveryProgram, EndsSilentlyWhenItsReaderHasGone) {
  Outcome outcome = run_program(program_path(GetParam()), example_input(GetParam()), Stdout::broken_pipe);
  EXPECT_EQ("", outcome.err);
  EXPECT_EQ(128 + SIGPIPE, outcome.status);
}

TEST_P(EveryProgram, EndsQuietlyOnEmptyInput) {
  Outcome outcome = run_program(program_path(GetParam()), "");
  EXPECT_EQ("", outcome.out);
  EXPECT_EQ("", outcome.err);
  EXPECT_EQ(0, outcome.status);
}

TEST_P(EveryProgram, WaitsForDescriptorsLeftNonBlocking) {
  Case example;
  for (const auto& c : all_cases()) {
    if (c.program == GetParam() && c.name == "example") example = c;
  }
  Outcome outcome = run_program(program_path(GetParam()), example.input, Stdout::nonblocking);
  EXPECT_EQ(example.out, outcome.out);
  EXPECT_EQ("", outcome.err);
  EXPECT_EQ(0, outcome.status);
}

// Output far larger than a pipe holds, into a non-blocking pipe: every
// byte arrives, the program waiting for room rather than dropping any.
TEST(NonBlockingOutput, LosesNothingPastWhatAPipeHolds) {
  std::string input, expected;
  for (int step = 0; step < 100000; ++step) input += std::to_string(step % 8) + "\n";
  const char* cells[] = {"0 0\n", "0 0\n", "0 1\n", "-1 1\n", "-1 0\n", "0 -1\n", "1 -1\n", "1 0\n"};
  for (int step = 0; step < 100000; ++step) expected += cells[step % 8];
  Outcome outcome = run_program(program_path("hexwalk"), input, Stdout::nonblocking);
  EXPECT_EQ(expected.size(), outcome.out.size());
  EXPECT_TRUE(expected == outcome.out);
  EXPECT_EQ(0, outcome.status);
}

// Every byte of /dev/zero is a zero: one byte decides that the token is no
// number, so a program that reads tokens ends at once instead of gathering
// an endless one. (commonseq reads lines, and a line of zeros has no end:
// its text ends at the first zero, and the rest is skipped as it streams
// by, which the reader's own tests show.)
class TokenProgram : public testing::TestWithParam<std::string> {};

TEST_P(TokenProgram, DecidesAtTheFirstBytesOfAnEndlessToken) {
  Outcome outcome = run_program(program_path(GetParam()), "", Stdout::captured, "/dev/zero");
  EXPECT_EQ("", outcome.out);
  if (GetParam() == "hexwalk") {
    EXPECT_EQ("", outcome.err);
    EXPECT_EQ(0, outcome.status);
    return;
  }
  std::string forty_zeros;
  for (int i = 0; i < 40; ++i) forty_zeros += "\\x00";
  EXPECT_NE(std::string::npos, outcome.err.find("line 1: expected ")) << outcome.err;
  EXPECT_NE(std::string::npos, outcome.err.find(", found \"" + forty_zeros + "\"\n")) << outcome.err;
  EXPECT_EQ(1, outcome.status);
}

INSTANTIATE_TEST_SUITE_P(Programs, TokenProgram,
                         testing::Values("digitmul", "gridhint", "hexwalk", "runmedian", "squarepath",
                                         "sumreach"));

INSTANTIATE_TEST_SUITE_P(Programs, EveryProgram, testing::ValuesIn(programs_with_cases()));

}  // namespace
}  // namespace e2e
