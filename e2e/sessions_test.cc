#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/folder.h"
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
      {"runmedian", {{"1\n2\n3\n", "1\n1\n2\n"}, {"-5 ", "1\n1\n2\n1\n"}, {"0x10\n", "1\n1\n2\n1\n2\n"}}, 0},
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

// A file named before an input that may wait: its answers are written
// before the program waits there, at every job count, so that a driving
// program may read them before it sends more.
struct FileRow {
  std::string program;
  std::string file_case;  // a whole case, repeated to fill the file
  std::string more;       // what comes after the file
};

void PrintTo(const FileRow& row, std::ostream* os) { *os << row.program; }

const std::vector<FileRow>& file_rows() {
  static const std::vector<FileRow> table = {
      {"squarepath", "8\n", "20\n0\n"},
      {"hexwalk", "7 ", "8\n"},
      {"gridhint", "2 2\n*.\n..\n", "1 1\n.\n0 0\n"},
      {"sumreach", "1 10\n", "2 10\n"},
      {"commonseq", "abc\nabd\n", "x\nyx\n#\n"},
      {"digitmul", "12 34\n", "99 99\n"},
      {"runmedian", "5 -2\n", "1\n7\n"},
  };
  return table;
}

// Opens a named pipe for writing once its reader has opened it.
int open_writer(const std::string& fifo, std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
      ::fcntl(fd, F_SETFL, 0);
      return fd;
    }
    if (errno != ENXIO || std::chrono::steady_clock::now() > deadline) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

class FileFirst : public testing::TestWithParam<FileRow> {
 protected:
  // The file holds one case, or enough of them to fill several pieces.
  static std::string file_text(const FileRow& row, std::size_t repeats) {
    std::string text;
    for (std::size_t i = 0; i < repeats; ++i) text += row.file_case;
    return text;
  }
  static std::string answers(const FileRow& row, const std::vector<std::string>& operands,
                             const std::string& input = {}) {
    std::vector<std::string> arguments = {"--jobs=1"};
    arguments.insert(arguments.end(), operands.begin(), operands.end());
    return run_with_arguments(program_path(row.program), arguments, input).out;
  }
  static constexpr std::size_t repeat_counts[] = {1, 100000};
  static constexpr const char* job_counts[] = {"--jobs=1", "--jobs=2", "--jobs=4"};
  Folder folder_;
};

TEST_P(FileFirst, AnswersTheFileWhileStandardInputWaits) {
  const FileRow& row = GetParam();
  for (std::size_t repeats : repeat_counts) {
    std::string file = folder_.write("cases.txt", file_text(row, repeats));
    std::string of_file = answers(row, {file});
    std::string of_all = answers(row, {file, "-"}, row.more);
    for (const char* jobs : job_counts) {
      Session session(program_path(row.program), {jobs, file, "-"});
      ASSERT_EQ(of_file, session.receive(of_file.size(), std::chrono::seconds(10))) << jobs << " " << repeats;
      session.send(row.more);
      EXPECT_EQ(of_all, session.receive(of_all.size(), std::chrono::seconds(10))) << jobs << " " << repeats;
      EXPECT_EQ(0, session.finish()) << jobs;
    }
  }
}

TEST_P(FileFirst, AnswersTheFileBeforeANamedPipeHasAWriter) {
  // Windows has no named pipes among its files; wine opens a Unix one
  // without waiting for a writer and reads it as empty.
  if (programs_are_for_windows()) GTEST_SKIP() << "no named pipes among a Windows program's files";
  const FileRow& row = GetParam();
  std::string fifo = folder_ / "fifo";
  ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
  for (std::size_t repeats : repeat_counts) {
    std::string file = folder_.write("cases.txt", file_text(row, repeats));
    std::string of_file = answers(row, {file});
    std::string of_all = answers(row, {file, "-"}, row.more);
    for (const char* jobs : job_counts) {
      Session session(program_path(row.program), {jobs, file, fifo});
      ASSERT_EQ(of_file, session.receive(of_file.size(), std::chrono::seconds(10))) << jobs << " " << repeats;
      int writer = open_writer(fifo, std::chrono::seconds(10));
      ASSERT_LE(0, writer);
      ASSERT_EQ(static_cast<ssize_t>(row.more.size()), ::write(writer, row.more.data(), row.more.size()));
      ::close(writer);
      EXPECT_EQ(of_all, session.receive(of_all.size(), std::chrono::seconds(10))) << jobs << " " << repeats;
      EXPECT_EQ(0, session.finish()) << jobs;
    }
  }
}

std::string file_row_name(const testing::TestParamInfo<FileRow>& info) { return info.param.program; }

INSTANTIATE_TEST_SUITE_P(Programs, FileFirst, testing::ValuesIn(file_rows()), file_row_name);

}  // namespace
}  // namespace e2e
