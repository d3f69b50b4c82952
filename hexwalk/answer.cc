#include "hexwalk/answer.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "hexwalk/cell.h"
#include "hexwalk/walk.h"
#include "textio/digits.h"
#include "textio/integer_run.h"
#include "textio/numbers.h"

namespace hexwalk {
namespace {

constexpr std::size_t run_length = 1024;
constexpr std::size_t longest_line = 44;

char* write_cell(char* at, Cell cell) {
  at = textio::format_int(at, cell.x);
  *at++ = ' ';
  at = textio::format_int(at, cell.y);
  *at++ = '\n';
  return at;
}

// The answer lines of the first steps, the walk's first 100102, made once:
// a copy of one is cheaper than working out and formatting a cell. Each
// entry is the line followed by its length in the last byte.
class Lines {
 public:
  using Entry = std::array<char, 16>;

  Lines() {
    for (Cell cell : walk_laps(100000).cells) {
      std::array<char, longest_line> line{};
      auto length = static_cast<std::size_t>(write_cell(line.data(), cell) - line.data());
      Entry entry{};
      std::memcpy(entry.data(), line.data(), length);
      entry.back() = static_cast<char>(length);
      entries_.push_back(entry);
    }
  }

  bool holds(std::int64_t step) const { return static_cast<std::uint64_t>(step) < entries_.size(); }

  // Writes the line of a step that the table holds at `at` (room for 16
  // bytes).
  char* write(char* at, std::int64_t step) const {
    const Entry& entry = entries_[static_cast<std::size_t>(step)];
    std::memcpy(at, entry.data(), entry.size());
    return at + entry.back();
  }

 private:
  std::vector<Entry> entries_;
};

}  // namespace

void answer_steps(textio::Input& in, textio::Output& out) {
  static const Lines lines;
  std::array<std::int64_t, run_length> steps{};
  std::array<Cell, run_length> cells{};
  std::array<char, run_length * longest_line> text{};
  for (;;) {
    std::size_t count = textio::read_integer_run(in, steps, 0);
    char* end = text.data();
    // Cells first, lines second: the short loop of square roots overlaps
    // them from step to step.
    for (std::size_t i = 0; i < count; ++i) {
      if (!lines.holds(steps[i])) cells[i] = cell_of_step(static_cast<std::uint64_t>(steps[i]));
    }
    for (std::size_t i = 0; i < count; ++i)
      end = lines.holds(steps[i]) ? lines.write(end, steps[i]) : write_cell(end, cells[i]);
    if (count == 0) {
      // The next token is not a plain step number, or the run cannot see its
      // end: read it alone. A token that does not begin with an integer ends
      // the run quietly.
      auto step = textio::peek_int64(in);
      if (step.status == textio::NumberStatus::end_of_input ||
          step.status == textio::NumberStatus::not_a_number)
        return;
      if (step.status == textio::NumberStatus::ok && step.value < 0)
        step.status = textio::NumberStatus::out_of_range;
      if (step.status != textio::NumberStatus::ok) reject(in, step.status, "a step number");
      in.consume(step.length);
      end = lines.holds(step.value) ? lines.write(end, step.value)
                                    : write_cell(end, cell_of_step(static_cast<std::uint64_t>(step.value)));
    }
    out.write({text.data(), static_cast<std::size_t>(end - text.data())});
  }
}

}  // namespace hexwalk
