#include "hexwalk/loop.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "hexwalk/cell.h"
#include "hexwalk/walk.h"
#include "textio/digits.h"
#include "textio/errors.h"
#include "textio/numbers.h"

namespace hexwalk {
namespace {

// How many step numbers are read and answered together.
constexpr std::size_t run_length = 256;
// The longest line: two signed 64-bit values, a blank and a newline.
constexpr std::size_t longest_line = 2 * textio::Output::integer_room + 2;

// The answer lines of the walk's first 100102 steps, made once: a copy of
// one is cheaper than working out and formatting a cell. Each entry is the
// line followed by its length in the last byte.
class Lines {
 public:
  using Entry = std::array<char, 16>;

  Lines() {
    Walk walk = walk_laps(100000);
    entries_.reserve(walk.cells.size());
    for (Cell cell : walk.cells) {
      std::array<char, longest_line> line;
      auto length = static_cast<std::size_t>(textio::format_pair(line.data(), cell.x, cell.y) - line.data());
      Entry entry{};
      std::memcpy(entry.data(), line.data(), length);
      entry.back() = static_cast<char>(length);
      entries_.push_back(entry);
    }
  }

  // Writes the lines of the steps: copies from the table, or cells worked
  // out from their rings, all of them before any is written. The lines go
  // into `text`, which has room for run_length of them, and then out at
  // once: cheaper than asking the output for room line by line.
  void write(textio::Output& out, std::span<const std::uint64_t> steps, std::span<char> text) const {
    std::array<Cell, run_length> cells;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      if (steps[i] >= entries_.size()) cells[i] = cell_of_step(steps[i]);
    }
    char* at = text.data();
    for (std::size_t i = 0; i < steps.size(); ++i) {
      if (steps[i] >= entries_.size()) {
        at = textio::format_pair(at, cells[i].x, cells[i].y);
        continue;
      }
      const Entry& entry = entries_[static_cast<std::size_t>(steps[i])];
      std::memcpy(at, entry.data(), entry.size());
      at += entry.back();
    }
    out.write({text.data(), static_cast<std::size_t>(at - text.data())});
  }

 private:
  std::vector<Entry> entries_;
};

}  // namespace

// Step numbers are read a run at a time, so that the cells beyond the table
// are worked out side by side, as in squarepath.
void answer_steps(textio::Input& in, textio::Output& out) {
  static const Lines lines;
  std::array<std::uint64_t, run_length> steps;
  std::array<char, run_length * longest_line> text;
  for (;;) {
    textio::Number<std::size_t> run = textio::read_steps(in, steps);
    // The end of input, and a token that does not begin with an integer,
    // end the run quietly.
    if (run.status == textio::NumberStatus::end_of_input || run.status == textio::NumberStatus::not_a_number)
      return;
    if (run.status != textio::NumberStatus::ok) textio::reject(in, "a step number from 0 to 2^63 - 1");
    lines.write(out, std::span<const std::uint64_t>(steps.data(), run.value), text);
  }
}

}  // namespace hexwalk
