#include "squarepath/answer.h"

#include <array>
#include <cstdint>

#include "squarepath/path.h"
#include "textio/digits.h"
#include "textio/integer_run.h"
#include "textio/numbers.h"

namespace squarepath {
namespace {

constexpr std::size_t run_length = 1024;
constexpr std::size_t longest_line = 42;

char* write_cell(char* at, Cell cell) {
  at = textio::format_uint(at, cell.first);
  *at++ = ' ';
  at = textio::format_uint(at, cell.second);
  *at++ = '\n';
  return at;
}

}  // namespace

void answer_steps(textio::Input& in, textio::Output& out) {
  std::array<std::int64_t, run_length> steps{};
  std::array<Cell, run_length> cells{};
  std::array<char, run_length * longest_line> lines{};
  for (;;) {
    std::size_t count = textio::read_integer_run(in, steps, 1);
    char* end = lines.data();
    // Cells first, lines second: the short loop of square roots overlaps
    // them from step to step.
    for (std::size_t i = 0; i < count; ++i) cells[i] = cell_of_step(static_cast<std::uint64_t>(steps[i]));
    for (std::size_t i = 0; i < count; ++i) end = write_cell(end, cells[i]);
    if (count == 0) {
      // The next token is the sentinel 0, a bad token or one the run cannot
      // see the end of: read it alone, leaving whatever follows a 0 unread.
      auto step = textio::peek_int64(in);
      if (step.status == textio::NumberStatus::end_of_input) return;
      if (step.status == textio::NumberStatus::ok && step.value == 0) return;
      if (step.status == textio::NumberStatus::ok && step.value < 0)
        step.status = textio::NumberStatus::out_of_range;
      if (step.status != textio::NumberStatus::ok) reject(in, step.status, "a step number");
      in.consume(step.length);
      end = write_cell(end, cell_of_step(static_cast<std::uint64_t>(step.value)));
    }
    out.write({lines.data(), static_cast<std::size_t>(end - lines.data())});
  }
}

}  // namespace squarepath
