// Runs the whole read-answer-write loop over arbitrary input, served in
// pieces of varying size, and compares it with the same loop over step
// numbers read by the C library: the same lines, and the same error or none.
// Answered in pieces of a few bytes on three threads, it must give the
// same bytes and end alike.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "squarepath/loop.h"
#include "squarepath/path.h"
#include "testkit/c_reference.h"
#include "testkit/run_in_memory.h"

namespace {

testkit::MemoryRun answer_plainly(std::string_view input) {
  testkit::MemoryRun run;
  testkit::CReference reference(input);
  for (;;) {
    testkit::CReference::Integer step = reference.next_integer();
    if (step.status == testkit::CReference::Status::end_of_input) return run;
    if (step.status != testkit::CReference::Status::ok || step.value < 0) {
      run.error =
          textio::InputError{{step.line}, "expected a step number from 0 to 2^63 - 1, found " + step.quote};
      return run;
    }
    if (step.value == 0) return run;
    squarepath::Cell cell = squarepath::cell_of_step(static_cast<std::uint64_t>(step.value));
    run.out += std::to_string(cell.first) + " " + std::to_string(cell.second) + "\n";
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  testkit::MemoryRun fast = testkit::run_in_memory(squarepath::answer_steps, input, 1 + size % 7, 64);
  testkit::MemoryRun slow = answer_plainly(input);
  if (!testkit::same_outcome(fast, slow)) std::abort();
  if (!testkit::same_in_pieces(squarepath::answer_steps, squarepath::find_cut, input, fast)) std::abort();
  return 0;
}
