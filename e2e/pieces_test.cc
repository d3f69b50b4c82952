#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "e2e/cases.h"
#include "e2e/listed_programs.h"
#include "testkit/run_in_memory.h"

namespace e2e {
namespace {

// The listed program of that name that cuts its input into pieces, or
// nullptr.
const driver::Program* cutting(const std::string& name) {
  for (const ListedProgram& listed : listed_programs()) {
    if (name == listed.program.name && listed.program.find_cut != nullptr) return &listed.program;
  }
  return nullptr;
}

class CaseInPieces : public testing::TestWithParam<Case> {};

// Pieces of a few bytes, so that every case boundary, sentinel and error
// lands at a piece's edge somewhere; input arriving in small reads, some
// of which find none ready: the bytes and the error are those of one loop
// over the whole input, for every number of threads.
TEST_P(CaseInPieces, GivesTheSameBytesInPiecesOnEveryNumberOfThreads) {
  const Case& c = GetParam();
  const driver::Program& program = *cutting(c.program);
  testkit::MemoryRun whole = testkit::run_in_memory(program.loop, c.input);
  for (unsigned jobs : {1U, 2U, 3U, 5U}) {
    for (std::size_t piece : std::initializer_list<std::size_t>{1, 2, 3, 7, 64}) {
      for (std::size_t stall : std::initializer_list<std::size_t>{0, 1, 3}) {
        testkit::MemoryRun pieces = testkit::run_in_pieces(program.loop, program.find_cut, c.input, jobs,
                                                           piece, 1 + (piece + stall) % 5, stall);
        EXPECT_EQ(whole.out, pieces.out) << jobs << " jobs, pieces of " << piece << ", stalls " << stall;
        EXPECT_TRUE(testkit::same_outcome(whole, pieces))
            << jobs << " jobs, pieces of " << piece << ", stalls " << stall << ": "
            << (pieces.error ? pieces.error->message : "no error");
      }
    }
  }
}

std::vector<Case> cases_in_pieces() {
  std::vector<Case> cases;
  for (const Case& c : all_cases()) {
    if (cutting(c.program) != nullptr && c.input.size() < 20000) cases.push_back(c);
  }
  return cases;
}

std::string case_name(const testing::TestParamInfo<Case>& info) { return test_name(info.param); }

INSTANTIATE_TEST_SUITE_P(Cases, CaseInPieces, testing::ValuesIn(cases_in_pieces()), case_name);

}  // namespace
}  // namespace e2e
