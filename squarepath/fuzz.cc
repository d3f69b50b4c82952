// Runs the whole read-answer-write loop over arbitrary input and compares it
// with the same loop written plainly, one step number at a time: the same
// lines, and the same error or none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "squarepath/answer.h"
#include "squarepath/path.h"
#include "textio/errors.h"
#include "textio/numbers.h"

namespace {

struct Outcome {
  std::string lines;
  long error_line = 0;
  std::string error;
};

Outcome answer_fast(std::string_view input) {
  textio::Input in(input, 1 + input.size() % 7);
  Outcome outcome;
  textio::Output out(outcome.lines, 64);
  try {
    squarepath::answer_steps(in, out);
  } catch (const textio::InputError& error) {
    outcome.error_line = error.line;
    outcome.error = error.message;
  }
  out.flush();
  return outcome;
}

void answer_plainly(textio::Input& in, std::string& lines) {
  for (;;) {
    if (!in.skip_space()) return;
    auto step = textio::parse_int64(in.peek_token());
    if (step.status == textio::NumberStatus::ok && step.value == 0) return;
    if (step.status == textio::NumberStatus::ok && step.value < 0)
      step.status = textio::NumberStatus::out_of_range;
    if (step.status != textio::NumberStatus::ok) reject(in, step.status, "a step number");
    in.consume(step.length);
    squarepath::Cell cell = squarepath::cell_of_step(static_cast<std::uint64_t>(step.value));
    lines += std::to_string(cell.first) + " " + std::to_string(cell.second) + "\n";
  }
}

Outcome answer_slow(std::string_view input) {
  textio::Input in(input);
  Outcome outcome;
  try {
    answer_plainly(in, outcome.lines);
  } catch (const textio::InputError& error) {
    outcome.error_line = error.line;
    outcome.error = error.message;
  }
  return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  Outcome fast = answer_fast(input), slow = answer_slow(input);
  if (fast.lines != slow.lines || fast.error_line != slow.error_line || fast.error != slow.error)
    std::abort();
  return 0;
}
