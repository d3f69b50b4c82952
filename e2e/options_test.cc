#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/cases.h"
#include "e2e/folder.h"
#include "e2e/process.h"

namespace e2e {
namespace {

Outcome run_in(const Folder& folder, const std::string& program, const std::vector<std::string>& arguments,
               const std::string& input = {}) {
  return run_with_arguments(program_path(program), arguments, input, folder.path());
}

// Answers for the options, the same in every program.
class Options : public testing::TestWithParam<std::string> {};

TEST_P(Options, ShowsHelpWithoutReadingInput) {
  const std::string& program = GetParam();
  Outcome outcome = run_with_arguments(program_path(program), {"--help"}, "1 2 3\n");
  EXPECT_EQ(0, outcome.status);
  EXPECT_EQ("", outcome.err);
  EXPECT_EQ(0U, outcome.out.find("Usage: " + program + " [OPTION]... [FILE]...\n")) << outcome.out;
  for (const char* option : {"--jobs=N", "--quiet", "--help", "--version", "Input: ", "Output: "})
    EXPECT_NE(std::string::npos, outcome.out.find(option)) << option;
  EXPECT_NE(std::string::npos, outcome.out.find("\nFull documentation: man " + program + "\n"));
}

// The name and version, then copyright, licence and no warranty, as GNU
// programs show them.
TEST_P(Options, ShowsItsVersion) {
  Outcome outcome = run_with_arguments(program_path(GetParam()), {"--version"}, "1 2 3\n");
  const char* notice =
      "Copyright (C) 2026 The batchsolvers developers.\n"
      "License MIT: <https://opensource.org/licenses/MIT>.\n"
      "This is free software: you are free to change and redistribute it.\n"
      "There is NO WARRANTY, to the extent permitted by law.\n";
  EXPECT_EQ(GetParam() + " (batchsolvers) " BATCHSOLVERS_VERSION "\n" + notice, outcome.out);
  EXPECT_EQ("", outcome.err);
  EXPECT_EQ(0, outcome.status);
}

struct Misuse {
  std::vector<std::string> arguments;
  std::string message;  // after "PROGRAM: "
};

// A bad option or value: getopt's words, the hint, status 2, and not a
// byte of the input read.
TEST_P(Options, RejectsABadOptionOrValueBeforeReading) {
  const std::string& program = GetParam();
  const std::vector<Misuse> rows = {
      {{"--x"}, "unrecognized option '--x'"},
      {{"-z"}, "invalid option -- 'z'"},
      {{"-j"}, "option requires an argument -- 'j'"},
      {{"--jobs"}, "option '--jobs' requires an argument"},
      {{"--quiet=yes"}, "option '--quiet' doesn't allow an argument"},
      {{"-j", "1025"}, "invalid number of jobs: '1025' (expected 1 to 1024, or 0 for every core)"},
      {{"--jobs=-1"}, "invalid number of jobs: '-1' (expected 1 to 1024, or 0 for every core)"},
      {{"-j", "two"}, "invalid number of jobs: 'two' (expected 1 to 1024, or 0 for every core)"},
      {{"-j", "\x1b[2J"}, "invalid number of jobs: '\\x1b[2J' (expected 1 to 1024, or 0 for every core)"},
      // The first fault met decides, before a later --help.
      {{"--x", "--help"}, "unrecognized option '--x'"},
  };
  const std::string hint = "\nTry '" + program + " --help' for more information.\n";
  for (const Misuse& row : rows) {
    Outcome outcome = run_with_arguments(program_path(program), row.arguments, "1 2 3\n");
    std::size_t first_line_end = std::min(outcome.err.find('\n'), outcome.err.size());
    EXPECT_EQ(program + ": " + row.message, outcome.err.substr(0, first_line_end));
    EXPECT_EQ(hint, outcome.err.substr(first_line_end));
    EXPECT_EQ("", outcome.out) << row.message;
    EXPECT_EQ(2, outcome.status) << row.message;
  }
}

// --jobs and --quiet change no byte, and "--" makes "-q" a file's name.
TEST_P(Options, AnswersAlikeWithEveryAcceptedOption) {
  const std::string& program = GetParam();
  Case example;
  for (const Case& c : all_cases()) {
    if (c.program == program && c.name == "example") example = c;
  }
  Folder folder;
  folder.write("-q", example.input);
  const std::vector<std::vector<std::string>> argument_lists = {
      {"-j", "1"}, {"--jobs=0"}, {"-j1024"},   {"--jo", "3", "-q"},
      {"--quiet"}, {"-"},        {"--", "-q"}, {"-q", "--", "-q"},
  };
  for (const auto& arguments : argument_lists) {
    bool from_file =
        arguments.back() == "-q" && arguments.size() > 1 && arguments[arguments.size() - 2] == "--";
    Outcome outcome = run_in(folder, program, arguments, from_file ? "" : example.input);
    EXPECT_EQ(example.out, outcome.out) << arguments.front();
    EXPECT_EQ("", outcome.err);
    EXPECT_EQ(0, outcome.status);
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, Options, testing::ValuesIn(programs_with_cases()));

// Files are read in order as one stream: `first` ends inside a case that
// `second` completes. `bad` is a second file with a fault on its line 2.
struct FilesRow {
  std::string program;
  std::string first;
  std::string second;
  std::string out;  // of first and second
  std::string bad;
  std::string fault;  // the message for first and bad, after "PROGRAM: bad.txt:2: "
};

void PrintTo(const FilesRow& row, std::ostream* os) { *os << row.program; }

class Files : public testing::TestWithParam<FilesRow> {
 protected:
  // The row's first and second files, in a folder of their own.
  void SetUp() override {
    folder_.write("first.txt", GetParam().first);
    folder_.write("second.txt", GetParam().second);
  }
  Folder folder_;
};

TEST_P(Files, AreReadInOrderAsOneStream) {
  const FilesRow& row = GetParam();
  const Folder& folder = folder_;
  Outcome outcome = run_in(folder, row.program, {"first.txt", "second.txt"});
  EXPECT_EQ(row.out, outcome.out);
  EXPECT_EQ("", outcome.err);
  EXPECT_EQ(0, outcome.status);
}

// "-" among files is standard input, read where it stands.
TEST_P(Files, ReadStandardInputWhereADashStands) {
  const FilesRow& row = GetParam();
  const Folder& folder = folder_;
  for (std::size_t cut : {std::size_t{0}, row.first.size() / 2, row.first.size()}) {
    folder.write("head.txt", row.first.substr(0, cut));
    Outcome outcome = run_in(folder, row.program, {"head.txt", "-", "second.txt"}, row.first.substr(cut));
    EXPECT_EQ(row.out, outcome.out) << cut;
    EXPECT_EQ(0, outcome.status) << cut;
  }
}

// An error names the file, and the line within it.
TEST_P(Files, NameTheFileAndItsLineInAnError) {
  const FilesRow& row = GetParam();
  const Folder& folder = folder_;
  folder.write("bad.txt", row.bad);
  Outcome outcome = run_in(folder, row.program, {"first.txt", "bad.txt"});
  EXPECT_EQ(row.program + ": bad.txt:2: " + row.fault + "\n", outcome.err);
  EXPECT_EQ(1, outcome.status);
  Outcome piped = run_with_arguments(program_path(row.program), {}, row.first + row.bad);
  EXPECT_EQ(piped.out, outcome.out);
  Outcome standard_input = run_in(folder, row.program, {"first.txt", "-"}, row.bad);
  EXPECT_EQ(row.program + ": (standard input):2: " + row.fault + "\n", standard_input.err);
  EXPECT_EQ(piped.out, standard_input.out);
}

// A file that cannot be opened ends the run after the answers of the input
// before it, which are those that input gives alone; the file after it is
// never read.
TEST_P(Files, StopAtAFileThatCannotBeOpened) {
  const FilesRow& row = GetParam();
  const Folder& folder = folder_;
  Outcome alone = run_with_arguments(program_path(row.program), {}, row.first);
  Outcome outcome = run_in(folder, row.program, {"first.txt", "missing.txt", "second.txt"});
  EXPECT_EQ(alone.out, outcome.out);
  EXPECT_EQ(row.program + ": missing.txt: No such file or directory\n", outcome.err);
  EXPECT_EQ(1, outcome.status);
  Outcome folder_operand = run_in(folder, row.program, {"first.txt", "."});
  EXPECT_EQ(alone.out, folder_operand.out);
  EXPECT_EQ(row.program + ": .: Is a directory\n", folder_operand.err);
  EXPECT_EQ(1, folder_operand.status);
}

const FilesRow files_rows[] = {
    {"gridhint", "2 2\n*.\n", ".*\n0 0\n", "Field #1:\n*2\n2*\n", ".*\n1 x\n",
     "expected the column count of field #2, a 32-bit integer, found \"x\""},
    {"digitmul", "12 3", "4 5\n6\n", "408\n30\n", "4 5\n6 x\n",
     "expected a decimal digit string, found \"x\""},
    {"squarepath", "8\n2", "0\n5\n0\n", "2 3\n5 4\n3 1\n", "0\n-1\n",
     "expected a step number from 0 to 2^63 - 1, found \"-1\""},
    {"sumreach", "1 1", "0\n2.5 10\n", "4\n4\n", "0\n1 x\n",
     "expected a finite target of 0 or more, found \"x\""},
    {"commonseq", "abc\nab", "d\n", "Case #1: you can visit at most 2 cities.\n", "d\nx\n",
     "expected a second line to pair with line 2, found end of input"},
    {"hexwalk", "7\n1", "0\n9\n", "1 0\n-1 2\n0 2\n", "0\n-5\n",
     "expected a step number from 0 to 2^63 - 1, found \"-5\""},
    {"runmedian", "1\n4", "0\n2\n", "1\n20\n2\n", "0\nx\n", "expected a finite number, found \"x\""},
};

std::string program_name(const testing::TestParamInfo<FilesRow>& row) { return row.param.program; }

INSTANTIATE_TEST_SUITE_P(Programs, Files, testing::ValuesIn(files_rows), program_name);

// Standard input alone keeps "line N:", however it is named; among named
// files it is named too.
TEST(StandardInput, IsNamedOnlyAmongNamedFiles) {
  Folder folder;
  folder.write("ok.txt", "2 3\n");
  const std::string fault = "expected a decimal digit string, found \"x\"\n";
  const std::vector<std::vector<std::string>> alone = {{}, {"-"}, {"-", "-"}};
  for (const auto& arguments : alone)
    EXPECT_EQ("digitmul: line 2: " + fault, run_in(folder, "digitmul", arguments, "4 5\nx\n").err);
  Outcome among = run_in(folder, "digitmul", {"ok.txt", "-", "ok.txt"}, "x\n");
  EXPECT_EQ("6\n", among.out);
  EXPECT_EQ("digitmul: (standard input):1: " + fault, among.err);
}

// Every message that names a file quotes the name as cat's messages do, so
// that no byte of it reaches the terminal raw: a file that cannot be
// opened, one that cannot be read, and a line of one.
TEST(FileNames, AreQuotedInEveryMessageAsCatQuotesThem) {
  Folder folder;
  folder.write("a b.txt", "12 34\n5 x\n");
  folder.write("donn\u00e9es", "1 2\n\n3 -4\n");
  std::filesystem::create_directory(folder / "it's");
  struct Row {
    std::string name;
    std::string message;  // after "digitmul: "
  };
  const Row rows[] = {
      {"x\x1b[2Jy", R"('x'$'\033''[2Jy': No such file or directory)"},
      {"", "'': No such file or directory"},
      {"new\nline", R"('new'$'\n''line': No such file or directory)"},
      {"\xff", R"(''$'\377': No such file or directory)"},
      {"it's", R"("it's": Is a directory)"},
      {"a b.txt", R"('a b.txt':2: expected a decimal digit string, found "x")"},
      {"donn\u00e9es", "donn\u00e9es:3: expected a decimal digit string, found \"-4\""},
  };
  for (const Row& row : rows) {
    if (row.name == "\xff" && programs_are_for_windows()) continue;  // not UTF-8: no such Windows name
    Outcome outcome = run_in(folder, "digitmul", {row.name});
    EXPECT_EQ("digitmul: " + row.message + "\n", outcome.err) << row.name;
    EXPECT_EQ(1, outcome.status) << row.name;
  }
}

}  // namespace
}  // namespace e2e
