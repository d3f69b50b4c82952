#include "hexwalk/lines.h"

#include <cstring>

#include "hexwalk/cell.h"
#include "hexwalk/walk.h"
#include "textio/digits.h"

namespace hexwalk {
namespace {

// The walk's laps up to this bound give steps 0 to 100102.
constexpr std::size_t lap_bound = 100000;
constexpr std::uint64_t table_steps = 100103;
constexpr std::uint64_t answers_before_table = 10000;

}  // namespace

char* Lines::write(std::span<const std::uint64_t> steps, char* text) {
  if (table_.empty() && answered_within_table_ >= answers_before_table) build_table();
  std::array<Cell, run_length> cells;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i] >= table_.size()) cells[i] = cell_of_step(steps[i]);
    answered_within_table_ += steps[i] < table_steps ? 1U : 0U;
  }
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i] >= table_.size()) {
      text = textio::format_pair(text, cells[i].x, cells[i].y);
      continue;
    }
    const Entry& entry = table_[static_cast<std::size_t>(steps[i])];
    std::memcpy(text, entry.data(), entry.size());
    text += entry.back();
  }
  return text;
}

void Lines::build_table() {
  Walk walk = walk_laps(lap_bound);
  table_.reserve(walk.cells.size());
  for (Cell cell : walk.cells) {
    std::array<char, longest_line> line;
    auto length = static_cast<std::size_t>(textio::format_pair(line.data(), cell.x, cell.y) - line.data());
    Entry entry{};
    std::memcpy(entry.data(), line.data(), length);
    entry.back() = static_cast<char>(length);
    table_.push_back(entry);
  }
}

}  // namespace hexwalk
