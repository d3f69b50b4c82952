#include "squarepath/loop.h"

#include <array>
#include <cstdint>

#include "squarepath/path.h"
#include "textio/errors.h"
#include "textio/numbers.h"

namespace squarepath {

// Step numbers are read a run at a time and their cells worked out before
// any is written: the square roots of a run then overlap one another, which
// they cannot while each waits for the line before it.
void answer_steps(textio::Input& in, textio::Output& out) {
  std::array<std::uint64_t, 256> steps;
  std::array<Cell, 256> cells;
  for (;;) {
    textio::Number<std::size_t> run = textio::read_steps(in, steps);
    if (run.status == textio::NumberStatus::end_of_input) return;
    if (run.status != textio::NumberStatus::ok) textio::reject(in, "a step number from 0 to 2^63 - 1");
    for (std::size_t i = 0; i < run.value; ++i) cells[i] = cell_of_step(steps[i]);
    for (std::size_t i = 0; i < run.value; ++i) {
      // The step number 0 ends the run; nothing after it is answered.
      if (steps[i] == 0) return;
      out.write_pair(static_cast<std::int64_t>(cells[i].first), static_cast<std::int64_t>(cells[i].second));
    }
  }
}

}  // namespace squarepath
