// Team::run hands out the blocks in order and may run them all on one
// thread, one after another. So a block waits only for the block to its
// left, and every carry stays where the block to its right reads it until
// that block has used it: each block's carries, one byte per step, go into
// one of two buffers, by the block's parity. A block overwrites carries of
// the block two to its left only at steps that its left neighbour has
// published, by which time that neighbour has read them.
#include "commonseq/wavefront.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <string>
#include <vector>

#include "commonseq/block_progress.h"
#include "commonseq/match_rows.h"
#include "numeric/divide_up.h"

namespace commonseq {
namespace {

constexpr std::size_t word_bits = 64;

using numeric::divide_up;
using numeric::round_up;

// The bytes of `step_line` that occur in `row_line`: the others leave
// every block as it is, carries included, so no block steps over them.
std::string steps_matching(std::string_view row_line, std::string_view step_line) {
  std::array<bool, 256> in_row{};
  for (char byte : row_line) in_row[static_cast<unsigned char>(byte)] = true;
  std::string steps;
  for (char byte : step_line) {
    if (in_row[static_cast<unsigned char>(byte)]) steps += byte;
  }
  return steps;
}

// Words per block: at most the shape's, and as many blocks as a multiple
// of the team's size, so that every thread gets the same share of them.
std::size_t even_block_words(std::size_t words, unsigned threads, RowKernel kernel, WavefrontShape shape) {
  std::size_t blocks = round_up(divide_up(words, shape.block_words), threads);
  return round_up(divide_up(words, blocks), kernel.words_per_block);
}

// Steps per chunk: at most the shape's, and few enough that a block has
// many chunks per thread. A block starts a chunk behind the one to its
// left, so with fewer chunks than threads the threads would wait in turn.
// Whole cache lines of carries, so that a block and its neighbour do not
// write and read one line at the same time.
std::size_t even_chunk_steps(std::size_t steps, unsigned threads, WavefrontShape shape) {
  constexpr std::size_t chunks_per_thread = 16;
  constexpr std::size_t cache_line = 64;
  std::size_t steps_per_chunk = round_up(divide_up(steps, chunks_per_thread * threads), cache_line);
  return std::min(shape.chunk_steps, steps_per_chunk);
}

class Wavefront {
 public:
  Wavefront(std::string_view row_line, std::string_view step_line, unsigned threads, RowKernel kernel,
            WavefrontShape shape)
      : row_line_(row_line),
        steps_(steps_matching(row_line, step_line)),
        kernel_(kernel),
        chunk_steps_(even_chunk_steps(steps_.size(), threads, shape)),
        block_words_(even_block_words(divide_up(row_line.size(), word_bits), threads, kernel, shape)),
        blocks_(divide_up(row_line.size(), block_words_ * word_bits)),
        progress_(blocks_),
        rises_(blocks_, 0) {
    for (auto& carries : carries_) carries.resize(steps_.size());
  }

  std::size_t blocks() const { return blocks_; }
  void advance(std::size_t block);
  void give_up(std::size_t block) { progress_.give_up(block); }
  std::size_t length() const { return std::accumulate(rises_.begin(), rises_.end(), std::size_t{0}); }

 private:
  void advance_chunk(const MatchRows& rows, std::vector<Word>& row, std::size_t start, std::size_t end,
                     unsigned char* carries) const;

  std::string_view row_line_;
  std::string steps_;
  RowKernel kernel_;
  std::size_t chunk_steps_;
  std::size_t block_words_;
  std::size_t blocks_;
  BlockProgress progress_;
  // Per step, the carry out of a block's top word, by the block's parity.
  std::array<std::vector<unsigned char>, 2> carries_;
  // Per block, the cells at which its part of the last row grows.
  std::vector<std::size_t> rises_;
};

// The task of one block: its part of the row, over every step.
void Wavefront::advance(std::size_t block) {
  std::size_t block_bits = block_words_ * word_bits;
  MatchRows rows;
  rows.index(row_line_.substr(block * block_bits, block_bits), block_words_);
  std::vector<Word> row(block_words_, ~Word{0});
  unsigned char* carries = carries_[block % 2].data();
  const unsigned char* left = carries_[(block + 1) % 2].data();
  for (std::size_t start = 0; start < steps_.size(); start += chunk_steps_) {
    std::size_t end = std::min(start + chunk_steps_, steps_.size());
    if (block == 0) {
      std::fill(carries + start, carries + end, 0);
    } else {
      if (!progress_.wait_for(block - 1, end)) {
        progress_.give_up(block);
        return;
      }
      std::copy(left + start, left + end, carries + start);
    }
    advance_chunk(rows, row, start, end, carries);
    progress_.publish(block, end);
  }
  for (Word word : row) rises_[block] += static_cast<std::size_t>(std::popcount(~word));
}

// Steps [start, end), whose carries in are in `carries`; leaves there the
// carries out.
void Wavefront::advance_chunk(const MatchRows& rows, std::vector<Word>& row, std::size_t start,
                              std::size_t end, unsigned char* carries) const {
  std::array<const Word*, bytes_per_pass> matches{};
  for (std::size_t j = start; j < end; j += bytes_per_pass) {
    std::size_t count = std::min(bytes_per_pass, end - j);
    for (std::size_t s = 0; s < count; ++s) matches[s] = rows.row(static_cast<unsigned char>(steps_[j + s]));
    kernel_.advance(row.data(), row.size(), matches.data(), count, carries + j);
  }
}

}  // namespace

std::size_t wavefront_length(std::string_view row_line, std::string_view step_line, numeric::Team& team,
                             RowKernel kernel, WavefrontShape shape) {
  if (row_line.empty() || step_line.empty()) return 0;
  Wavefront wavefront(row_line, step_line, team.size(), kernel, shape);
  team.run_in_order(wavefront.blocks(), [&wavefront](std::size_t block) {
    try {
      wavefront.advance(block);
    } catch (...) {
      wavefront.give_up(block);
      throw;
    }
  });
  return wavefront.length();
}

}  // namespace commonseq
