#include "hexwalk/loop.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "hexwalk/cell.h"
#include "hexwalk/walk.h"
#include "textio/answer_lines.h"
#include "textio/digits.h"
#include "textio/numbers.h"

namespace hexwalk {
namespace {

constexpr std::size_t longest_line = 48;  // two signed 19-digit values, a blank, a newline, slack

char* write_cell(char* at, Cell cell) {
  at = textio::format_int(at, cell.x);
  *at++ = ' ';
  at = textio::format_int(at, cell.y);
  *at++ = '\n';
  return at;
}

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

  char* write_any(char* at, std::int64_t step) const {
    return holds(step) ? write(at, step) : write_cell(at, cell_of_step(static_cast<std::uint64_t>(step)));
  }

 private:
  std::vector<Entry> entries_;
};

// Cells first, lines second: the short loop of square roots overlaps them
// from step to step.
char* write_run(const Lines& lines, std::span<const std::int64_t> steps, char* at) {
  std::array<Cell, textio::answer_run_length> cells;  // written before it is read
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (!lines.holds(steps[i])) cells[i] = cell_of_step(static_cast<std::uint64_t>(steps[i]));
  }
  for (std::size_t i = 0; i < steps.size(); ++i)
    at = lines.holds(steps[i]) ? lines.write(at, steps[i]) : write_cell(at, cells[i]);
  return at;
}

// A token that a run leaves: one that does not begin with an integer, which
// ends the run quietly, a step number out of range, or a step whose end was
// not yet buffered.
char* write_one(const Lines& lines, textio::Input& in, char* at) {
  auto step = textio::peek_int64(in);
  if (step.status == textio::NumberStatus::end_of_input || step.status == textio::NumberStatus::not_a_number)
    return nullptr;
  if (step.status == textio::NumberStatus::ok && step.value < 0)
    step.status = textio::NumberStatus::out_of_range;
  if (step.status != textio::NumberStatus::ok) reject(in, step.status, "a step number");
  in.consume(step.length);
  return lines.write_any(at, step.value);
}

}  // namespace

void answer_steps(textio::Input& in, textio::Output& out) {
  static const Lines lines;
  textio::answer_lines<longest_line>(
      in, out, 0, [](std::span<const std::int64_t> steps, char* at) { return write_run(lines, steps, at); },
      [&in](char* at) { return write_one(lines, in, at); });
}

}  // namespace hexwalk
