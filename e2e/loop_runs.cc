/*
 * Runs a program's loop in memory and checks its output and ending error.
 */
#include "e2e/loop_runs.h"

#include <gtest/gtest.h>

#include "testkit/run_in_memory.h"

namespace e2e {

void expect_runs(Loop loop, const std::vector<LoopRun>& runs) {
  for (const LoopRun& run : runs) {
    // Served whole and one byte a read, so every boundary falls at a read's edge once.
    for (std::size_t chunk : {textio::Input::default_buffer_size, std::size_t{1}}) {
      testkit::MemoryRun result = testkit::run_in_memory(loop, run.input, chunk);
      EXPECT_EQ(run.output, result.out) << run.input;
      EXPECT_EQ(run.line, result.error ? result.error->where.line : 0) << run.input;
      EXPECT_EQ(run.message, result.error ? result.error->message : "") << run.input;
    }
  }
}

std::string answers(Loop loop, std::string_view input, std::size_t chunk) {
  testkit::MemoryRun run = testkit::run_in_memory(loop, input, chunk);
  EXPECT_FALSE(run.error) << run.error->message;
  return run.out;
}

}  // namespace e2e
