#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/folder.h"
#include "e2e/process.h"

namespace e2e {
namespace {

// A program that cuts its input into pieces holds about four pieces' worth
// of buffers a job (the bytes of a piece and of one read more, and room
// for their answers): its memory grows with the job count by no more than
// a megabyte a job, for pieces of at most 256 KB, however long the input.
struct Row {
  std::string program;
  std::string one_case;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.program; }

const std::vector<Row>& rows() {
  static const std::vector<Row> table = {
      {"squarepath", "2000000000\n"},
      {"hexwalk", "100000\n"},
      {"sumreach", "-5 1000000\n"},
      {"commonseq", std::string(50, 'a') + "\n" + std::string(50, 'b') + "\n"},
      {"gridhint", "4 5\n*...*\n.....\n..*..\n*....\n"},
      {"digitmul", "123456789012345678901234567890 987654321098765432109876543210\n"},
  };
  return table;
}

// The most memory, in KB, that the program held at once when run with
// `arguments`, as GNU time tells it: a process started by this one would
// count this one's memory in its own until it replaced itself.
long peak_memory_kb(const Folder& folder, const std::string& program,
                    const std::vector<std::string>& arguments, std::string* out) {
  std::string report = folder / "peak";
  std::vector<std::string> timed = {"-f", "%M", "-o", report, "--", program_path(program)};
  timed.insert(timed.end(), arguments.begin(), arguments.end());
  Outcome outcome = run_with_arguments("/usr/bin/time", timed, "");
  EXPECT_EQ(0, outcome.status) << outcome.err;
  *out = std::move(outcome.out);
  std::ifstream in(report);
  long kb = 0;
  in >> kb;
  return kb;
}

class PeakMemory : public testing::TestWithParam<Row> {};

// ThreadSanitizer gives each thread megabytes of its own.
#if defined(__SANITIZE_THREAD__)
constexpr bool threads_cost_their_own = true;
#elif defined(__has_feature)
constexpr bool threads_cost_their_own = __has_feature(thread_sanitizer);
#else
constexpr bool threads_cost_their_own = false;
#endif

TEST_P(PeakMemory, GrowsByAtMostAMegabyteAJob) {
  if (threads_cost_their_own) GTEST_SKIP() << "the programs are built with ThreadSanitizer";
  if (programs_run_through_runner()) GTEST_SKIP() << "the peak would be the emulator's, run by E2E_RUNNER";
  const Row& row = GetParam();
  constexpr std::size_t input_bytes = std::size_t{32} << 20;
  Folder folder;
  std::string file;
  {
    std::string text;
    text.reserve(input_bytes + row.one_case.size());
    while (text.size() < input_bytes) text += row.one_case;
    file = folder.write("cases.txt", text);
  }
  std::string alone_out;
  long alone = peak_memory_kb(folder, row.program, {"--jobs=1", file}, &alone_out);
  for (long jobs : {8L, 64L}) {
    std::string out;
    long shared = peak_memory_kb(folder, row.program, {"--jobs=" + std::to_string(jobs), file}, &out);
    EXPECT_EQ(alone_out, out) << jobs;
    // A few megabytes more for the threads' own stacks and heaps.
    constexpr long slack_kb = 4 << 10;
    EXPECT_LE(shared, alone + jobs * 1024 + slack_kb) << jobs << " jobs, against " << alone << " KB on one";
  }
}

std::string row_name(const testing::TestParamInfo<Row>& info) { return info.param.program; }

INSTANTIATE_TEST_SUITE_P(Programs, PeakMemory, testing::ValuesIn(rows()), row_name);

}  // namespace
}  // namespace e2e
