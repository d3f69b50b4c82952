#include "e2e/cases.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <string>

#include "e2e/listed_programs.h"
#include "e2e/process.h"

namespace e2e {
namespace {

class RecordedCase : public testing::TestWithParam<Case> {};

// Memory grows with the data read, never with a size the input only
// claims (a header of 2000000000 cells followed by the end of input): every
// case runs within 256 MB of address space. A sanitizer's shadow memory
// needs terabytes of it, so sanitized builds run without the limit.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr std::size_t address_space = 0;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr std::size_t address_space = 0;
#else
constexpr std::size_t address_space = std::size_t{256} << 20;
#endif
#else
constexpr std::size_t address_space = std::size_t{256} << 20;
#endif

TEST_P(RecordedCase, GivesTheRecordedBytesAndStatus) {
  const Case& c = GetParam();
  Outcome outcome = run_program(program_path(c.program), c.input, Stdout::captured, nullptr, address_space);
  EXPECT_EQ(c.out, outcome.out);
  EXPECT_EQ(c.err.value_or(""), outcome.err);
  EXPECT_EQ(c.err ? 1 : 0, outcome.status);
}

std::string case_name(const testing::TestParamInfo<Case>& info) { return test_name(info.param); }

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

// Input of many pieces, answered on several threads: whichever thread
// writes when the disk is full, the run reports it once and ends.
TEST(FullDisk, IsReportedWhenPiecesAreAnsweredSideBySide) {
  std::string steps;
  for (int step = 1; step <= 400000; ++step) steps += std::to_string(step % 100000 + 1) + "\n";
  for (const char* jobs : {"--jobs=2", "--jobs=3"}) {
    Outcome outcome = run_with_arguments(program_path("hexwalk"), {jobs}, steps, {}, Stdout::dev_full);
    EXPECT_EQ("hexwalk: write error: No space left on device\n", outcome.err) << jobs;
    EXPECT_EQ(1, outcome.status) << jobs;
  }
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

// Cells may be separated by blanks and rows split over lines: the time
// must grow with the input, as it does for the compact layout. Scanning to
// the end of the row for every run of cells would take minutes on a row
// like this one; the test's time limit catches that.
TEST(GridLayouts, AnswerBlanksAndOneCellALineAsTheCompactLayout) {
  std::string row(2000000, '.');
  for (std::size_t c = 0; c < row.size(); c += 3) row[c] = '*';
  std::string spaced;
  std::string one_a_line;
  for (char cell : row) {
    spaced += cell;
    spaced += ' ';
    one_a_line += cell;
    one_a_line += '\n';
  }
  std::string header = "1 " + std::to_string(row.size()) + "\n";
  Outcome compact = run_program(program_path("gridhint"), header + row + "\n0 0\n");
  ASSERT_EQ(0, compact.status);
  for (const std::string& cells : {spaced, one_a_line}) {
    Outcome outcome = run_program(program_path("gridhint"), header + cells + "0 0\n");
    EXPECT_EQ(0, outcome.status);
    EXPECT_TRUE(compact.out == outcome.out);
  }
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

// A long line with a short one costs, on two threads, the memory it costs
// on one: within the cases' address space, where match rows over the long
// line, a row per distinct byte, would take 25 times its length. The short
// line takes bytes of the long one at even spaces, so the length is the
// short line's, whichever line comes first.
TEST(LongWithShort, StaysWithinTheAddressSpaceOfOneThread) {
  std::minstd_rand random(47);
  std::string longer;
  for (int i = 0; i < 12000000; ++i) longer += static_cast<char>(255 - random() % 200);
  std::string shorter;
  for (std::size_t i = 0; i < 200; ++i) shorter += longer[i * (longer.size() / 200)];
  const std::string input = longer + "\n" + shorter + "\n" + shorter + "\n" + longer + "\n";
  const std::string expected =
      "Case #1: you can visit at most 200 cities.\nCase #2: you can visit at most 200 cities.\n";
  for (const char* jobs : {"--jobs=1", "--jobs=2"}) {
    Outcome outcome =
        run_with_arguments(program_path("commonseq"), {jobs}, input, {}, Stdout::captured, address_space);
    EXPECT_EQ(expected, outcome.out) << jobs;
    EXPECT_EQ("", outcome.err) << jobs;
    EXPECT_EQ(0, outcome.status) << jobs;
  }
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
  EXPECT_NE(std::string::npos, outcome.err.find(", found \"" + forty_zeros + "\"...\n")) << outcome.err;
  EXPECT_EQ(1, outcome.status);
}

std::vector<std::string> token_programs() {
  std::vector<std::string> names;
  for (const ListedProgram& listed : listed_programs()) {
    if (listed.reads == Reads::tokens) names.emplace_back(listed.program.name);
  }
  return names;
}

INSTANTIATE_TEST_SUITE_P(Programs, TokenProgram, testing::ValuesIn(token_programs()));

INSTANTIATE_TEST_SUITE_P(Programs, EveryProgram, testing::ValuesIn(programs_with_cases()));

}  // namespace
}  // namespace e2e
