#include "squarepath/loop.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "squarepath/path.h"
#include "textio/digits.h"
#include "textio/errors.h"
#include "textio/numbers.h"

namespace squarepath {

namespace {

// How many step numbers are read and answered together.
constexpr std::size_t run_length = 256;
// The longest line: two 64-bit values, a blank and a newline.
constexpr std::size_t longest_line = 2 * textio::Output::integer_room + 2;

}  // namespace

// Step numbers are read a run at a time and their cells worked out before
// any is written: the square roots of a run then overlap one another, which
// they cannot while each waits for the line before it. The lines of a run
// go out at once, cheaper than asking the output for room line by line.
void answer_steps(textio::Input& in, textio::Output& out) {
  std::array<std::uint64_t, run_length> steps;
  std::array<Cell, run_length> cells;
  std::array<char, run_length * longest_line> text;
  for (;;) {
    textio::Number<std::size_t> run = textio::read_steps(in, steps);
    if (run.status == textio::NumberStatus::end_of_input) return;
    if (run.status != textio::NumberStatus::ok) textio::reject(in, "a step number from 0 to 2^63 - 1");
    // The step number 0 ends the run; nothing after it is answered.
    auto answered =
        static_cast<std::size_t>(std::find(steps.begin(), steps.begin() + run.value, 0) - steps.begin());
    for (std::size_t i = 0; i < answered; ++i) cells[i] = cell_of_step(steps[i]);
    char* at = text.data();
    for (std::size_t i = 0; i < answered; ++i) {
      at = textio::format_pair(at, static_cast<std::int64_t>(cells[i].first),
                               static_cast<std::int64_t>(cells[i].second));
    }
    out.write({text.data(), static_cast<std::size_t>(at - text.data())});
    out.answered(answered);
    if (answered < run.value) return;
  }
}

std::optional<pieces::Cut> find_cut(std::string_view bytes, std::size_t target) {
  return pieces::cut_after_tokens(bytes, target, 1);
}

constinit const driver::Program program{
    "squarepath",
    "Print the cell that each step number reaches on a path that fills the\n"
    "plane square by square.",
    "Input: whitespace-separated step numbers from 1 to 2^63 - 1; 0 ends the run.\n"
    "Output: the cell's column and row, 'X Y', on a line for each step.\n",
    answer_steps,
    find_cut,
};

}  // namespace squarepath
