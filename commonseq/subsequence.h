#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "commonseq/match_rows.h"
#include "commonseq/row_kernel.h"
#include "numeric/cpu.h"
#include "threads/pool.h"

namespace commonseq {

// Bytes of the shorter line, the row of a shared pair, for each thread of
// the team, from which a pair is shared among the team's threads: with
// less, waking them and passing carries between narrow blocks cost more
// than they save, most of all with more threads than cores. Sharing the
// pair this way keeps its memory that of one thread.
constexpr std::size_t min_shared_row_bytes_per_thread = std::size_t{1} << 13;

// Length of the longest common subsequence of two byte strings, computed a
// machine word of table cells at a time. Keeps its storage from one pair to
// the next, so a run of many short pairs allocates nothing after the first.
// A pair whose shorter line is long is shared among the threads of a team.
class SubsequenceLength {
 public:
  // Long rows go through `kernel`.
  explicit SubsequenceLength(threads::Pool& team,
                             RowKernel kernel = row_kernel_for(numeric::chosen_cpu_level()))
      : team_(team), kernel_(kernel) {}

  // Every byte counts; bytes match only when equal. Time grows with the
  // product of the lengths divided by 64 and by the team's size, memory
  // with the length of the lines.
  std::size_t operator()(std::string_view first, std::string_view second);

 private:
  std::size_t narrow(std::string_view pattern, std::string_view text);
  std::size_t wide(std::string_view pattern, std::string_view text);

  // For a pattern of at most two words: per byte value, its match bits in
  // each word.
  std::array<std::uint64_t, 256> low_masks_{};
  std::array<std::uint64_t, 256> high_masks_{};
  // For a longer pattern, on one thread.
  MatchRows match_rows_;
  std::vector<std::uint64_t> row_;
  threads::Pool& team_;
  RowKernel kernel_;
};

}  // namespace commonseq
