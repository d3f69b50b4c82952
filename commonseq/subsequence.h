#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "commonseq/row_kernel.h"
#include "numeric/cpu.h"

namespace commonseq {

// Length of the longest common subsequence of two byte strings, computed a
// machine word of table cells at a time. Keeps its storage from one pair to
// the next, so a run of many short pairs allocates nothing after the first.
class SubsequenceLength {
 public:
  // Long rows go through `kernel`.
  explicit SubsequenceLength(RowKernel kernel = row_kernel_for(numeric::chosen_cpu_level()))
      : kernel_(kernel) {}

  // Every byte counts; bytes match only when equal. Time grows with the
  // product of the lengths divided by 64, memory with the shorter length.
  std::size_t operator()(std::string_view first, std::string_view second);

 private:
  void index_bytes(std::string_view pattern);
  std::size_t narrow(std::string_view pattern, std::string_view text);
  std::size_t wide(std::string_view text);

  // For a pattern of at most two words: per byte value, its match bits in
  // each word.
  std::array<std::uint64_t, 256> low_masks_{};
  std::array<std::uint64_t, 256> high_masks_{};
  // For a longer pattern: per byte value, its row of match bits in masks_;
  // slot 0 is the all-zero row of every byte absent from the pattern.
  std::array<std::uint32_t, 256> slot_{};
  std::vector<std::uint64_t> masks_;
  std::vector<std::uint64_t> row_;
  std::size_t words_ = 0;
  RowKernel kernel_;
};

}  // namespace commonseq
