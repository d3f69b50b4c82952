// Runs the whole read-answer-write loop over arbitrary input, served in
// pieces of varying size, and compares it with the same loop over step
// numbers read by the C library and every cell worked out from its ring:
// the same lines, and the same error or none.
// Answered in pieces of a few bytes on three threads, it must give the
// same bytes and end alike.
#include <cstddef>
#include <cstdint>
#include <string>

#include "hexwalk/cell.h"
#include "hexwalk/loop.h"
#include "testkit/step_loops.h"

namespace {

std::string cell_line(std::uint64_t step) {
  hexwalk::Cell cell = hexwalk::cell_of_step(step);
  return std::to_string(cell.x) + " " + std::to_string(cell.y) + "\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  testkit::fuzz_step_loop(hexwalk::answer_steps, hexwalk::find_cut, testkit::StepsEnd::at_non_integer,
                          cell_line, {reinterpret_cast<const char*>(data), size});
  return 0;
}
