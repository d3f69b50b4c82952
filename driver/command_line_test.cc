/*
 * Tests parse_command_line through a helper that puts a program path in front of the words, builds
 * a null-terminated argv and captures standard error around the call. The table test checks the
 * request of every row and, for runs, the files, jobs, quiet flag and an empty standard error. The
 * other tests check that messages name the program passed rather than argv[0], and that options
 * after operands still count with POSIXLY_CORRECT set.
 */
#include "driver/command_line.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

namespace driver {
namespace {

using Request = CommandLine::Request;

struct Parsed {
  CommandLine line;
  std::string err;
};

// words is taken by value so its strings outlive the call, since argv points into them. argv[0] is
// a path unlike the name passed, so a message naming "prog" shows which one the parser used.
Parsed parse(std::vector<std::string> words) {
  words.insert(words.begin(), "/usr/local/bin/prog");
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  testing::internal::CaptureStderr();
  // argc leaves out the terminating null pointer, as a real argv does.
  CommandLine line = parse_command_line("prog", static_cast<int>(words.size()), argv.data());
  return {line, testing::internal::GetCapturedStderr()};
}

struct Row {
  std::vector<std::string> words;
  Request request;
  std::vector<std::string> files;
  unsigned jobs;
  bool quiet;
};

// Options and operands in any order, as getopt_long permutes them; the
// messages of misuse are the process tests' concern.
TEST(CommandLine, ReadsOptionsAndOperandsInAnyOrder) {
  // Rows pin down edge cases: "-j1024 --jobs 0" keeps the later value, and "--help --bad" stops
  // before --bad. Values that are empty, signed, padded, over 1024 or overflowing are misuse.
  const std::vector<Row> rows = {
      {{}, Request::run, {}, 0, false},
      {{"a", "-", "b"}, Request::run, {"a", "-", "b"}, 0, false},
      {{"-q", "a", "--jobs=4", "b"}, Request::run, {"a", "b"}, 4, true},
      {{"a", "-qj", "7"}, Request::run, {"a"}, 7, true},
      {{"-j1024", "--jobs", "0"}, Request::run, {}, 0, false},
      {{"-j", "0012"}, Request::run, {}, 12, false},
      {{"--jo=3", "--qu"}, Request::run, {}, 3, true},
      {{"a", "--", "-q", "--help", "-"}, Request::run, {"a", "-q", "--help", "-"}, 0, false},
      {{"a", "--help", "--bad"}, Request::help, {}, 0, false},
      {{"--version", "-j", "x"}, Request::version, {}, 0, false},
      {{"-j", "1025"}, Request::misuse, {}, 0, false},
      {{"-j", ""}, Request::misuse, {}, 0, false},
      {{"-j", "+1"}, Request::misuse, {}, 0, false},
      {{"-j", "4 "}, Request::misuse, {}, 0, false},
      {{"-j", "99999999999999999999"}, Request::misuse, {}, 0, false},
      {{"--bad", "--help"}, Request::misuse, {}, 0, false},
  };
  for (const Row& row : rows) {
    std::string words;
    for (const std::string& word : row.words) words += " '" + word + "'";
    Parsed parsed = parse(row.words);
    EXPECT_EQ(row.request, parsed.line.request) << words;
    // A request other than run resets the line, so only the request is compared.
    if (row.request != Request::run) continue;
    EXPECT_EQ(row.files, parsed.line.files) << words;
    EXPECT_EQ(row.jobs, parsed.line.jobs) << words;
    EXPECT_EQ(row.quiet, parsed.line.quiet) << words;
    EXPECT_EQ("", parsed.err) << words;
  }
}

// Messages name the program, not the path it was started by.
TEST(CommandLine, NamesTheProgramInMessages) {
  EXPECT_EQ("prog: unrecognized option '--bad'\nTry 'prog --help' for more information.\n",
            parse({"--bad"}).err);
}

#ifndef _WIN32
// POSIXLY_CORRECT would make getopt stop at the first operand: no program
// reads the environment, so options after operands still count.
TEST(CommandLine, IgnoresPosixlyCorrect) {
  ::setenv("POSIXLY_CORRECT", "1", 1);
  // The variable is unset at once so it cannot reach later tests.
  Parsed parsed = parse({"a", "-q", "b"});
  ::unsetenv("POSIXLY_CORRECT");
  EXPECT_TRUE(parsed.line.quiet);
  EXPECT_EQ((std::vector<std::string>{"a", "b"}), parsed.line.files);
}
#endif

}  // namespace
}  // namespace driver
