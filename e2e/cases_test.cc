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

INSTANTIATE_TEST_SUITE_P(Programs, EveryProgram, testing::ValuesIn(programs_with_cases()));

}  // namespace
}  // namespace e2e
