#include "squarepath/loop.h"

#include <array>
#include <cstdint>
#include <span>

#include "squarepath/path.h"
#include "textio/answer_lines.h"
#include "textio/digits.h"
#include "textio/numbers.h"

namespace squarepath {
namespace {

constexpr std::size_t longest_line = 48;  // two 20-digit values, a blank, a newline, slack

char* write_cell(char* at, Cell cell) {
  at = textio::format_uint(at, cell.first);
  *at++ = ' ';
  at = textio::format_uint(at, cell.second);
  *at++ = '\n';
  return at;
}

// Cells first, lines second: the short loop of square roots overlaps them
// from step to step.
char* write_run(std::span<const std::int64_t> steps, char* at) {
  std::array<Cell, textio::answer_run_length> cells;  // written before it is read
  for (std::size_t i = 0; i < steps.size(); ++i)
    cells[i] = cell_of_step(static_cast<std::uint64_t>(steps[i]));
  for (std::size_t i = 0; i < steps.size(); ++i) at = write_cell(at, cells[i]);
  return at;
}

// A token that a run leaves: the sentinel 0, which ends the run with nothing
// after it read, a bad token, or a step whose end was not yet buffered.
char* write_one(textio::Input& in, char* at) {
  auto step = textio::peek_int64(in);
  if (step.status == textio::NumberStatus::end_of_input) return nullptr;
  if (step.status == textio::NumberStatus::ok && step.value == 0) return nullptr;
  if (step.status == textio::NumberStatus::ok && step.value < 0)
    step.status = textio::NumberStatus::out_of_range;
  if (step.status != textio::NumberStatus::ok) reject(in, step.status, "a step number");
  in.consume(step.length);
  return write_cell(at, cell_of_step(static_cast<std::uint64_t>(step.value)));
}

}  // namespace

void answer_steps(textio::Input& in, textio::Output& out) {
  textio::answer_lines<longest_line>(in, out, 1, write_run, [&in](char* at) { return write_one(in, at); });
}

}  // namespace squarepath
