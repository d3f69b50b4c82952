#pragma once

#include <cstddef>
#include <string_view>

#include "commonseq/row_kernel.h"
#include "threads/pool.h"

namespace commonseq {

// How the wavefront cuts its work.
struct WavefrontShape {
  // The most words of the row in one block, a multiple of the
  // kernel's block: few enough that the block's part of the row and the
  // match rows of a text's letters stay in the core's own caches, many
  // enough that each pass over them pays for looking up its bytes.
  std::size_t block_words;
  // The fewest words of a block when a row is cut into more blocks than
  // its width needs, so that each thread has several to take.
  std::size_t least_block_words;
  // Steps a block advances between publishing its carries: the block to
  // its right starts that many steps behind.
  std::size_t chunk_steps;
  // Chunks of carries out that a block keeps for the block to its right,
  // one or more: how far ahead of it the block may run. Enough that a
  // thread seldom lets its block go for want of room, few enough that the
  // rings stay small beside the blocks' match rows.
  std::size_t ring_chunks;
};

// Blocks of 1,024 words keep a block's part of the row and its match rows
// in a core's own caches on lines of 26 letters, where blocks of 256 pay
// more for passing carries.
constexpr WavefrontShape default_wavefront_shape{1024, 256, 256, 64};

// Length of the longest common subsequence of the two lines on the threads
// of `team`. The row of the length table, one bit per byte of `row_line`,
// is cut into blocks of words, each advanced over every byte of `step_line`
// a chunk of steps at a time by whichever thread is free; the carries out of
// a block's top word at each byte feed the block to its right, which
// follows at least a chunk behind. The answer does not depend on the
// team's size or on timing. Memory grows with the length of `row_line`,
// whose blocks hold a row of match bits per distinct byte, as one thread's
// would; `step_line` is read in place, so the shorter line is the one to
// make the row.
std::size_t wavefront_length(std::string_view row_line, std::string_view step_line, threads::Pool& team,
                             RowKernel kernel, WavefrontShape shape = default_wavefront_shape);

}  // namespace commonseq
