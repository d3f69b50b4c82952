/*
 * Carries out Medians. hand_on closes a block. The caller orders and writes blocks itself until
 * blocks_alone are done, then hands them to keep_order through handed_ and collects them back
 * through ordered_. Each atomic holds a block count shifted left by one, with the low bit marking
 * no more input or a failure.
 */
#include "runmedian/medians.h"

#include "textio/rounded.h"
#include "threads/waiting.h"

namespace runmedian {

Medians::Medians(textio::Output& out, threads::Pool& pool)
    : out_(out), pool_(pool), ring_{std::make_unique<Block>()}, filling_(ring_[0].get()) {}

Medians::~Medians() { let_go(); }

void Medians::keep_order(void* context, unsigned member) {
  // Only pool member 1 orders, so any other member returns at once.
  if (member != 1) return;
  auto& self = *static_cast<Medians*>(context);
  std::uint64_t done = 0;
  for (;;) {
    std::uint64_t handed = threads::wait_until(
        self.handed_, [done](std::uint64_t seen) { return seen >> 1 > done || (seen & 1) != 0; });
    // The end bit with no new blocks means every handed block is ordered. Blocks handed before the
    // end bit are still ordered first.
    if (handed >> 1 == done) return;
    for (; done < handed >> 1; ++done) {
      Block& block = self.block(done);
      try {
        // The medians overwrite the block's values in place.
        self.values_.insert_all(block.values, block.count, block.values);
      } catch (...) {
        // failure_ is stored before the release of ordered_, so the caller reads it only after
        // seeing the bit.
        self.failure_ = std::current_exception();
        self.ordered_.store(done << 1 | 1, std::memory_order_release);
        threads::wake_one(self.ordered_);
        return;
      }
      self.ordered_.store((done + 1) << 1, std::memory_order_release);
      threads::wake_one(self.ordered_);
    }
  }
}

void Medians::hand_on() {
  if (filled_ == 0) return;
  filling_->count = filled_;
  filled_ = 0;
  if (!shared_) {
    values_.insert_all(filling_->values, filling_->count, filling_->values);
    write(*filling_);
    // The ring starts at block 0, which is the one being filled.
    if (ordered_alone_ < blocks_alone && ++ordered_alone_ == blocks_alone)
      shared_ = pool_.size() > 1 && pool_.call_in(&Medians::keep_order, this);
    return;
  }
  ++handed_on_;
  handed_.store(handed_on_ << 1, std::memory_order_release);
  threads::wake_one(handed_);
  // The next block to fill must be written out already.
  write_ordered(handed_on_ - written_ == ring_blocks ? written_ + 1 : 0);
  std::unique_ptr<Block>& next = ring_[handed_on_ % ring_blocks];
  if (next == nullptr) next = std::make_unique<Block>();
  filling_ = next.get();
}

// Writes the medians of the blocks ordered, waiting until `least` of them
// are.
void Medians::write_ordered(std::uint64_t least) {
  std::uint64_t ordered = threads::wait_until(
      ordered_, [least](std::uint64_t seen) { return seen >> 1 >= least || (seen & 1) != 0; });
  for (; written_ < ordered >> 1; ++written_) write(block(written_));
  // Blocks before the failed one are already written above.
  if ((ordered & 1) != 0) {
    let_go();
    std::rethrow_exception(failure_);
  }
}

void Medians::write(const Block& block) {
  for (std::size_t i = 0; i < block.count; ++i) {
    textio::write_rounded(out_, block.values[i]);
    out_.put('\n');
  }
  out_.answered(block.count);
}

void Medians::write_pending() {
  hand_on();
  if (shared_) write_ordered(handed_on_);
}

void Medians::finish() {
  write_pending();
  let_go();
}

void Medians::let_go() {
  // A second call does nothing, so the destructor may follow finish or a failure.
  if (!shared_ || let_go_) return;
  let_go_ = true;
  handed_.store(handed_on_ << 1 | 1, std::memory_order_release);
  threads::wake_one(handed_);
  pool_.wait_until_idle();
}

}  // namespace runmedian
