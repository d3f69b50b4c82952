#include "hexwalk/lines.h"

#include <atomic>
#include <cstring>
#include <vector>

#include "hexwalk/cell.h"
#include "hexwalk/walk.h"
#include "textio/digits.h"

namespace hexwalk {
namespace {

// The walk's laps up to this bound give steps 0 to 100102.
constexpr std::size_t lap_bound = 100000;
constexpr std::uint64_t table_steps = 100103;
constexpr std::uint64_t answers_before_table = 10000;
// Once one run has built the table, every run uses it from its start.
std::atomic<bool> table_built{false};

}  // namespace

char* Lines::write(std::span<const std::uint64_t> steps, char* text) {
  if (table_.empty() &&
      (table_built.load(std::memory_order_acquire) || answered_within_table_ >= answers_before_table))
    table_ = shared_table();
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

// Built once for the process, by the first run that wants it: the runs on
// other threads then share it.
std::span<const Lines::Entry> Lines::shared_table() {
  static const std::vector<Entry> table = [] {
    Walk walk = walk_laps(lap_bound);
    std::vector<Entry> entries;
    entries.reserve(walk.cells.size());
    for (Cell cell : walk.cells) {
      std::array<char, longest_line> line;
      auto length = static_cast<std::size_t>(textio::format_pair(line.data(), cell.x, cell.y) - line.data());
      Entry entry{};
      std::memcpy(entry.data(), line.data(), length);
      entry.back() = static_cast<char>(length);
      entries.push_back(entry);
    }
    table_built.store(true, std::memory_order_release);
    return entries;
  }();
  return table;
}

}  // namespace hexwalk
