// Whichever thread is free advances a block by a chunk of steps, once the
// block to its left has published its carries for those steps. A thread
// keeps the block it holds while the block can advance, so a block's row
// and match rows stay in one core's cache; when the block must wait, the
// thread lets it go and takes the leftmost block that can advance. So a
// faster core advances more of the row: a shared host may run its cores at
// different paces, and blocks tied to threads would all go at the slower
// one's.
//
// Each block keeps its carries out, one byte per step, in a ring of a few
// chunks, so that a long step line costs no memory of its own beyond the
// rings. A block writes a step's slot only once the block to its right has
// published the step that held the slot before, by which time that block
// has read it; so a block runs at most a ring ahead of its right neighbour.
#include "commonseq/wavefront.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <vector>

#include "commonseq/match_rows.h"
#include "numeric/divide_up.h"
#include "platform/waiting.h"
#include "threads/waiting.h"

namespace commonseq {
namespace {

constexpr std::size_t word_bits = 64;

using numeric::divide_up;
using numeric::round_up;

// Per byte value, whether it occurs in `row_line`.
std::array<bool, 256> bytes_of(std::string_view row_line) {
  std::array<bool, 256> in_row{};
  for (char byte : row_line) in_row[static_cast<unsigned char>(byte)] = true;
  return in_row;
}

// Words per block: at most the shape's, and as many blocks as a multiple
// of the team's size, so that threads of equal pace each keep blocks of
// their own. A row of few blocks is cut into more, four a thread where
// they keep the shape's least width: a block that must wait is let go, and
// with two a thread the blocks go from core to core with their match
// rows.
std::size_t even_block_words(std::size_t words, unsigned threads, RowKernel kernel, WavefrontShape shape) {
  constexpr std::size_t blocks_per_thread = 4;
  std::size_t most_blocks = std::max<std::size_t>(words / shape.least_block_words, 1);
  std::size_t blocks =
      std::max(divide_up(words, shape.block_words), std::min(blocks_per_thread * threads, most_blocks));
  blocks = round_up(blocks, threads);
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

// Steps of a block's ring of carries: whole chunks, the shape's number
// of them or fewer when the steps need fewer.
std::size_t ring_steps_for(std::size_t steps, std::size_t chunk_steps, WavefrontShape shape) {
  return std::min(shape.ring_chunks, divide_up(steps, chunk_steps)) * chunk_steps;
}

class Wavefront {
 public:
  Wavefront(std::string_view row_line, std::string_view step_line, unsigned threads, RowKernel kernel,
            WavefrontShape shape)
      : row_line_(row_line),
        steps_(step_line),
        in_row_(bytes_of(row_line)),
        kernel_(kernel),
        chunk_steps_(even_chunk_steps(steps_.size(), threads, shape)),
        ring_steps_(ring_steps_for(steps_.size(), chunk_steps_, shape)),
        block_words_(even_block_words(divide_up(row_line.size(), word_bits), threads, kernel, shape)),
        blocks_(divide_up(row_line.size(), block_words_ * word_bits)) {
    for (Block& block : blocks_) block.carries.resize(divide_up(ring_steps_, sizeof(CacheLine)));
  }

  // One thread's share of the work: returns when every block is done, or
  // when another thread failed.
  void work();
  void fail() {
    failed_.store(true, std::memory_order_relaxed);
    tick();
  }
  std::size_t length() const;

 private:
  // A ring starts on a cache line, so that with chunks of whole lines a
  // block and its right neighbour do not write and read one line at once.
  struct alignas(64) CacheLine {
    unsigned char bytes[64];
  };

  struct alignas(64) Block {
    std::atomic<std::size_t> published{0};  // steps whose carries are out
    std::atomic<bool> held{false};
    // Touched only by the thread that holds the block; the row is empty
    // until the block's first chunk.
    MatchRows rows;
    std::vector<Word> row;
    // Per step, the carry out of the block's top word, in the slot of the
    // step modulo the ring's steps; read by the block to its right.
    std::vector<CacheLine> carries;
    unsigned char* ring() { return carries.front().bytes; }
  };

  bool can_advance(std::size_t block) const;
  bool advance_some();
  void advance_held(std::size_t block);
  void advance_chunk(Block& block, std::size_t index, std::size_t start, std::size_t end);
  void tick() {
    ticks_.fetch_add(1, std::memory_order_release);
    platform::wake_all(ticks_);
  }

  std::string_view row_line_;
  std::string_view steps_;
  // Bytes absent from the row leave every block as it is, carries
  // included, so no block advances over them.
  std::array<bool, 256> in_row_;
  RowKernel kernel_;
  std::size_t chunk_steps_;
  std::size_t ring_steps_;
  std::size_t block_words_;
  std::vector<Block> blocks_;
  // Bumped at every chunk published: a thread with no block to advance
  // waits for it to change.
  std::atomic<std::uint32_t> ticks_{0};
  std::atomic<std::size_t> blocks_done_{0};
  std::atomic<bool> failed_{false};
};

// The ticks are read before anything else: the last block done, or a
// failure, ticks after it is recorded, so a thread that finds nothing to
// advance after that read does not wait for a tick that came before it.
void Wavefront::work() {
  for (;;) {
    const std::uint32_t seen = ticks_.load(std::memory_order_acquire);
    if (blocks_done_.load(std::memory_order_acquire) == blocks_.size() ||
        failed_.load(std::memory_order_relaxed)) {
      return;
    }
    if (!advance_some()) threads::wait_until(ticks_, [seen](std::uint32_t now) { return now != seen; });
  }
}

// A block can advance while it has steps left, the block to its left has
// published the carries of its next chunk, and the block to its right has
// read the carries that the chunk's slots hold.
bool Wavefront::can_advance(std::size_t block) const {
  const std::size_t done = blocks_[block].published.load(std::memory_order_relaxed);
  if (done == steps_.size()) return false;
  const std::size_t end = std::min(done + chunk_steps_, steps_.size());
  if (block > 0 && blocks_[block - 1].published.load(std::memory_order_acquire) < end) return false;
  return block + 1 == blocks_.size() ||
         blocks_[block + 1].published.load(std::memory_order_acquire) + ring_steps_ >= end;
}

// Takes the leftmost block that can advance and is free, and advances it
// while it can; false when there was none.
bool Wavefront::advance_some() {
  for (std::size_t block = 0; block < blocks_.size(); ++block) {
    if (!can_advance(block) || blocks_[block].held.exchange(true, std::memory_order_acquire)) continue;
    advance_held(block);
    blocks_[block].held.store(false, std::memory_order_release);
    return true;
  }
  return false;
}

void Wavefront::advance_held(std::size_t index) {
  Block& block = blocks_[index];
  if (block.row.empty()) {
    const std::size_t block_bits = block_words_ * word_bits;
    block.rows.index(row_line_.substr(index * block_bits, block_bits), block_words_);
    block.row.assign(block_words_, ~Word{0});
  }
  while (can_advance(index) && !failed_.load(std::memory_order_relaxed)) {
    const std::size_t start = block.published.load(std::memory_order_relaxed);
    const std::size_t end = std::min(start + chunk_steps_, steps_.size());
    advance_chunk(block, index, start, end);
    block.published.store(end, std::memory_order_release);
    if (end == steps_.size()) blocks_done_.fetch_add(1, std::memory_order_release);
    tick();
  }
}

// Steps [start, end) of a block, whose carries in come from the block to
// its left (none for the first); leaves the carries out in its ring. A
// chunk starts at a multiple of its steps, so its slots do not wrap. A
// byte absent from the row carries nothing in and nothing out, and the
// others go through the kernel a pass at a time, their carries gathered
// next to each other and put back.
void Wavefront::advance_chunk(Block& block, std::size_t index, std::size_t start, std::size_t end) {
  const std::size_t slot = start % ring_steps_;
  unsigned char* carries = block.ring() + slot;
  if (index == 0) {
    std::fill(carries, carries + (end - start), 0);
  } else {
    const unsigned char* left = blocks_[index - 1].ring() + slot;
    std::copy(left, left + (end - start), carries);
  }
  std::array<const Word*, bytes_per_pass> matches{};
  std::array<unsigned char*, bytes_per_pass> slots{};
  std::array<unsigned char, bytes_per_pass> pass_carries{};
  std::size_t count = 0;
  auto pass = [&] {
    for (std::size_t s = 0; s < count; ++s) pass_carries[s] = *slots[s];
    kernel_.advance(block.row.data(), block.row.size(), matches.data(), count, pass_carries.data());
    for (std::size_t s = 0; s < count; ++s) *slots[s] = pass_carries[s];
    count = 0;
  };
  for (std::size_t j = start; j < end; ++j) {
    const auto byte = static_cast<unsigned char>(steps_[j]);
    if (!in_row_[byte]) continue;
    matches[count] = block.rows.row(byte);
    slots[count] = carries + (j - start);
    if (++count == bytes_per_pass) pass();
  }
  if (count > 0) pass();
}

// The cells at which the last row grows, over every block.
std::size_t Wavefront::length() const {
  std::size_t length = 0;
  for (const Block& block : blocks_) {
    for (Word word : block.row) length += static_cast<std::size_t>(std::popcount(~word));
  }
  return length;
}

}  // namespace

std::size_t wavefront_length(std::string_view row_line, std::string_view step_line, threads::Pool& team,
                             RowKernel kernel, WavefrontShape shape) {
  if (row_line.empty() || step_line.empty()) return 0;
  Wavefront wavefront(row_line, step_line, team.size(), kernel, shape);
  team.run(team.size(), [&wavefront](std::size_t /*share*/) {
    try {
      wavefront.work();
    } catch (...) {
      wavefront.fail();
      throw;
    }
  });
  return wavefront.length();
}

}  // namespace commonseq
