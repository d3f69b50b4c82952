/*
 * Builds the expected outcome of a step program with CReference and the program's line function,
 * and aborts when the program's fast loop, run whole or in pieces, writes or ends differently.
 */
#include "testkit/step_loops.h"

#include <cstdlib>

#include "testkit/c_reference.h"

namespace testkit {

MemoryRun answer_steps_plainly(std::string_view input, StepsEnd end, StepLine line) {
  using Status = CReference::Status;
  MemoryRun run;
  CReference reference(input);
  for (;;) {
    CReference::Integer step = reference.next_integer();
    if (step.status == Status::end_of_input) return run;
    if (end == StepsEnd::at_non_integer && step.status == Status::not_a_number) return run;
    // A negative number or a token out of long long's range ends the run with the programs'
    // message, quoting the token at its line.
    if (step.status != Status::ok || step.value < 0) {
      run.error =
          textio::InputError{{step.line}, "expected a step number from 0 to 2^63 - 1, found " + step.quote};
      return run;
    }
    // Checked after the range test, so only a valid 0 ends quietly.
    if (end == StepsEnd::at_zero && step.value == 0) return run;
    run.out += line(static_cast<std::uint64_t>(step.value));
  }
}

void fuzz_step_loop(pieces::Loop loop, pieces::FindCut find_cut, StepsEnd end, StepLine line,
                    std::string_view input) {
  // Reads of 1 to 7 bytes, chosen by the input's length.
  MemoryRun fast = run_in_memory(loop, input, 1 + input.size() % 7, 64);
  MemoryRun slow = answer_steps_plainly(input, end, line);
  if (!same_outcome(fast, slow)) std::abort();
  // Compared with `fast`, which already matched the reference, so all three runs agree.
  if (!same_in_pieces(loop, find_cut, input, fast)) std::abort();
}

}  // namespace testkit
