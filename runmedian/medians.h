#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <span>

#include "runmedian/values.h"
#include "textio/input.h"
#include "textio/output.h"
#include "threads/pool.h"

namespace runmedian {

// The medians of a run, worked out in blocks of values in input order.
//
// The thread that reads the values (the caller) fills a block and hands it
// on. The caller orders the first blocks itself, so that a short run starts
// no thread. From then on, when the pool has a helper free, member 1 keeps
// the order: it inserts each block's values into the one Values and stores
// their medians in the block, while the caller reads the next blocks and
// writes the medians of the blocks already done, in the order they were
// handed on. Otherwise the caller does both in turn. A ring of blocks lets the two run apart by
// a few blocks; each waits for the other only when the ring is full or
// empty. So the output is the same at every job count: the values meet
// Values in input order, one block after another.
//
// An Input tied to it (Input::tie_pending) has it hand on the block being
// filled and write every median of the values read so far before any read
// that may wait, so that a driving program sees each median before it must
// send the next value.
class Medians final : public textio::PendingAnswers {
 public:
  static constexpr std::size_t block_values = 4096;
  static constexpr std::size_t ring_blocks = 32;
  // The blocks the caller orders before it asks the pool for a helper.
  static constexpr std::size_t blocks_alone = 4;

  Medians(textio::Output& out, threads::Pool& pool);
  // Lets the helper go.
  ~Medians();
  Medians(const Medians&) = delete;
  Medians& operator=(const Medians&) = delete;

  // Room for the next values, in the block being filled: values put there
  // are counted by added().
  std::span<double> room() { return {&filling_->values[filled_], block_values - filled_}; }
  void added(std::size_t count) {
    filled_ += count;
    if (filled_ == block_values) hand_on();
  }
  void add(double value) {
    filling_->values[filled_] = value;
    added(1);
  }

  // Writes the medians of every value added. Throws std::bad_alloc when the
  // values no longer fit in memory, after the medians before them.
  void write_pending() override;
  // Writes the medians of every value added and lets the helper go.
  void finish();

 private:
  // The values read, replaced by their medians as they are ordered.
  struct Block {
    std::size_t count = 0;
    double values[block_values];
  };

  static void keep_order(void* context, unsigned member);
  void hand_on();
  void write_ordered(std::uint64_t least);
  void write(const Block& block);
  void let_go();

  Block& block(std::uint64_t number) { return *ring_[number % ring_blocks]; }

  textio::Output& out_;
  threads::Pool& pool_;
  // The helper's alone while it keeps the order, else the caller's.
  Values values_;
  // Each made by the caller when first filled, so that a short run takes
  // one. A block handed on is the helper's until handed_ and ordered_ say
  // it is ordered, then the caller's again: the release of one and the
  // acquire of the other pass its values and its medians between them.
  std::unique_ptr<Block> ring_[ring_blocks];
  // The caller's: whether a helper keeps the order, and whether it was let
  // go.
  bool shared_ = false;
  bool let_go_ = false;
  std::size_t ordered_alone_ = 0;  // blocks, up to blocks_alone
  // The caller's: the block being filled, the blocks handed on and the
  // blocks whose medians are written.
  Block* filling_;
  std::size_t filled_ = 0;
  std::uint64_t handed_on_ = 0;
  std::uint64_t written_ = 0;
  // Set by the caller after it fills a block (release; the helper
  // acquires): the blocks handed on, times two, plus one once no more will
  // come.
  alignas(64) std::atomic<std::uint64_t> handed_{0};
  // Set by the helper after it orders a block: the blocks ordered, times
  // two, plus one when it failed, after it stores the failure.
  alignas(64) std::atomic<std::uint64_t> ordered_{0};
  // Written by the helper before it sets ordered_'s failure bit, read by
  // the caller after it sees the bit.
  std::exception_ptr failure_;
};

}  // namespace runmedian
