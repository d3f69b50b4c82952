#include "hexwalk/loop.h"

#include <array>
#include <cstdint>

#include "hexwalk/lines.h"
#include "textio/errors.h"
#include "textio/numbers.h"

namespace hexwalk {

// Step numbers are read a run at a time, their lines made together and
// written at once.
void answer_steps(textio::Input& in, textio::Output& out) {
  Lines lines;
  std::array<std::uint64_t, run_length> steps;
  std::array<char, run_length * longest_line> text;
  for (;;) {
    textio::Number<std::size_t> run = textio::read_steps(in, steps);
    // The end of input, and a token that does not begin with an integer,
    // end the run quietly.
    if (run.status == textio::NumberStatus::end_of_input || run.status == textio::NumberStatus::not_a_number)
      return;
    if (run.status != textio::NumberStatus::ok) textio::reject(in, "a step number from 0 to 2^63 - 1");
    char* end = lines.write(std::span<const std::uint64_t>(steps.data(), run.value), text.data());
    out.write({text.data(), static_cast<std::size_t>(end - text.data())});
    out.answered(run.value);
  }
}

std::optional<pieces::Cut> find_cut(std::string_view bytes, std::size_t target) {
  return pieces::cut_after_tokens(bytes, target, 1);
}

constinit const driver::Program program{
    "hexwalk",
    "Print the cell that each step number reaches on a spiral over a grid of\n"
    "hexagons.",
    "Input: whitespace-separated step numbers from 1 to 2^63 - 1; a token that\n"
    "does not begin with an integer ends the run quietly.\n"
    "Output: the cell's coordinates, 'X Y', on a line for each step.\n",
    answer_steps,
    find_cut,
};

}  // namespace hexwalk
