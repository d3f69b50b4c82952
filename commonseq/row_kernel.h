#pragma once

#include <cstddef>
#include <cstdint>

#include "numeric/cpu.h"

namespace commonseq {

// The inner loop of the bit-parallel length for rows longer than two words:
// a row of the length table, as the bit string of its increments, advanced
// by a few bytes of the other line in one pass over the row.

using Word = std::uint64_t;

// The most bytes one pass takes.
constexpr std::size_t bytes_per_pass = 4;

// Advances `row` (`words` words, a whole number of the kernel's blocks) by
// `count` bytes, 1 to bytes_per_pass, whose match rows are `matches`, in
// order. Bits past the pattern are ones and match nothing, so they stay ones.
// carries[s], 0 or 1, is the carry into the row's lowest word at byte s and
// becomes the carry out of its highest word: a row cut into parts is
// advanced part by part, each taking the carries of the part below.
using AdvanceRow = void (*)(Word* row, std::size_t words, const Word* const* matches, std::size_t count,
                            unsigned char* carries);

struct RowKernel {
  AdvanceRow advance;
  std::size_t words_per_block;
};

// The widest kernel that `level` runs, which must be a level this processor
// runs: eight words at a time with 512-bit vectors at avx512, else one word
// at a time.
RowKernel row_kernel_for(numeric::CpuLevel level);

}  // namespace commonseq
