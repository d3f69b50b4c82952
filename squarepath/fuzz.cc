// Runs the whole read-answer-write loop over arbitrary input, served in
// pieces of varying size, and compares it with the same loop over step
// numbers read by the C library: the same lines, and the same error or none.
// Answered in pieces of a few bytes on three threads, it must give the
// same bytes and end alike.
#include <cstddef>
#include <cstdint>
#include <string>

#include "squarepath/loop.h"
#include "squarepath/path.h"
#include "testkit/step_loops.h"

namespace {

std::string cell_line(std::uint64_t step) {
  squarepath::Cell cell = squarepath::cell_of_step(step);
  return std::to_string(cell.first) + " " + std::to_string(cell.second) + "\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  testkit::fuzz_step_loop(squarepath::answer_steps, squarepath::find_cut, testkit::StepsEnd::at_zero,
                          cell_line, {reinterpret_cast<const char*>(data), size});
  return 0;
}
