#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "pieces/cuts.h"
#include "pieces/job.h"
#include "testkit/run_in_memory.h"

namespace testkit {

// What ends a program's loop over step numbers quietly, besides the end of
// input.
enum class StepsEnd {
  at_zero,        // the step number 0, after which nothing is read
  at_non_integer  // a token that does not begin with an integer
};

// A program's answer to one step number: the line it writes.
using StepLine = std::string (*)(std::uint64_t step);

// A loop over step numbers done the plain way: the tokens read by
// CReference, each step answered by `line`, and a token that is not a step
// number rejected as the programs reject it. The reference that the step
// programs' fuzz targets compare their loops with.
MemoryRun answer_steps_plainly(std::string_view input, StepsEnd end, StepLine line);

// The body of a step program's fuzz target: aborts unless `loop` over
// `input`, served in pieces of a size that the input picks, writes and ends
// as answer_steps_plainly does, and again the same in pieces cut by
// `find_cut` on three threads.
void fuzz_step_loop(pieces::Loop loop, pieces::FindCut find_cut, StepsEnd end, StepLine line,
                    std::string_view input);

}  // namespace testkit
