#include "hexwalk/lines.h"

#include <atomic>
#include <cstring>
#include <vector>

#include "hexwalk/cell.h"
#include "numeric/unset_memory.h"
#include "textio/digits.h"

namespace hexwalk {
namespace {

// The steps of the walk's laps up to 100000: steps 0 to 100102.
constexpr std::uint64_t table_steps = 100103;
constexpr std::uint64_t answers_before_table = 10000;

enum class TableState { absent, building, built };
// Once one run has built the table, every run uses it from its start.
std::atomic<TableState> table_state{TableState::absent};
// Steps within the table answered by all the runs of the process, however
// the input was cut into pieces among them, until one builds it.
std::atomic<std::uint64_t> answered_within_table{0};

}  // namespace

char* Lines::write(std::span<const std::uint64_t> steps, char* text) {
  if (table_.empty()) {
    std::uint64_t within = 0;
    for (std::uint64_t step : steps) within += step < table_steps ? 1U : 0U;
    std::uint64_t answered = answered_within_table.fetch_add(within, std::memory_order_relaxed) + within;
    if (answered >= answers_before_table || table_state.load(std::memory_order_acquire) == TableState::built)
      table_ = shared_table();
  }
  std::array<Cell, run_length> cells;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i] >= table_.size()) cells[i] = cell_of_step(steps[i]);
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

// Built once for the process, by the first run that wants it, and then
// shared by the runs of every thread. Runs that want it while it is being
// built go on without it rather than wait.
std::span<const Lines::Entry> Lines::shared_table() {
  static std::vector<Entry, numeric::UnsetAllocator<Entry>> table;
  TableState state = table_state.load(std::memory_order_acquire);
  if (state == TableState::absent &&
      table_state.compare_exchange_strong(state, TableState::building, std::memory_order_acquire)) {
    table.resize(table_steps);
    for (std::uint64_t step = 0; step < table_steps; ++step) {
      Cell cell = cell_of_step(step);
      std::array<char, longest_line> line;
      auto length = static_cast<std::size_t>(textio::format_pair(line.data(), cell.x, cell.y) - line.data());
      Entry entry{};
      std::memcpy(entry.data(), line.data(), length);
      entry.back() = static_cast<char>(length);
      table[step] = entry;
    }
    table_state.store(TableState::built, std::memory_order_release);
    return table;
  }
  if (state == TableState::built) return table;
  return {};
}

}  // namespace hexwalk
