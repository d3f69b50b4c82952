// Runs the whole read-answer-write loop over arbitrary input and compares it
// with the same loop written plainly, one step number at a time and every
// cell worked out from its ring: the same lines, and the same error or none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "hexwalk/loop.h"
#include "hexwalk/cell.h"
#include "textio/errors.h"
#include "textio/numbers.h"
#include "textio/run_in_memory.h"

namespace {

void answer_plainly(textio::Input& in, textio::Output& out) {
  for (;;) {
    if (!in.skip_space()) return;
    auto step = textio::parse_int64(in.peek_token());
    if (step.status == textio::NumberStatus::not_a_number) return;
    if (step.status == textio::NumberStatus::ok && step.value < 0)
      step.status = textio::NumberStatus::out_of_range;
    if (step.status != textio::NumberStatus::ok) reject(in, step.status, "a step number");
    in.consume(step.length);
    hexwalk::Cell cell = hexwalk::cell_of_step(static_cast<std::uint64_t>(step.value));
    out.write(std::to_string(cell.x) + " " + std::to_string(cell.y) + "\n");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  textio::MemoryRun fast = textio::run_in_memory(hexwalk::answer_steps, input, 1 + size % 7, 64);
  textio::MemoryRun slow = textio::run_in_memory(answer_plainly, input);
  if (fast.out != slow.out || fast.error.has_value() != slow.error.has_value()) std::abort();
  if (fast.error && (fast.error->line != slow.error->line || fast.error->message != slow.error->message))
    std::abort();
  return 0;
}
