// Runs the whole read-answer-write loop over arbitrary input, served in
// pieces of varying size, and compares it with the same loop over step
// numbers read by the C library and every cell worked out from its ring:
// the same lines, and the same error or none.
// Answered in pieces of a few bytes on three threads, it must give the
// same bytes and end alike.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "hexwalk/cell.h"
#include "hexwalk/loop.h"
#include "testkit/c_reference.h"
#include "testkit/run_in_memory.h"

namespace {

testkit::MemoryRun answer_plainly(std::string_view input) {
  testkit::MemoryRun run;
  testkit::CReference reference(input);
  for (;;) {
    testkit::CReference::Integer step = reference.next_integer();
    using Status = testkit::CReference::Status;
    if (step.status == Status::end_of_input || step.status == Status::not_a_number) return run;
    if (step.status != Status::ok || step.value < 0) {
      run.error =
          textio::InputError{{step.line}, "expected a step number from 0 to 2^63 - 1, found " + step.quote};
      return run;
    }
    hexwalk::Cell cell = hexwalk::cell_of_step(static_cast<std::uint64_t>(step.value));
    run.out += std::to_string(cell.x) + " " + std::to_string(cell.y) + "\n";
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  testkit::MemoryRun fast = testkit::run_in_memory(hexwalk::answer_steps, input, 1 + size % 7, 64);
  testkit::MemoryRun slow = answer_plainly(input);
  if (!testkit::same_outcome(fast, slow)) std::abort();
  if (!testkit::same_in_pieces(hexwalk::answer_steps, hexwalk::find_cut, input, fast)) std::abort();
  return 0;
}
