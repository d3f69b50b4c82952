#include "commonseq/block_progress.h"

#include <limits>

namespace commonseq {
namespace {

// A block usually waits for less than one chunk of its neighbour, some
// tens of microseconds: spinning that long costs less than sleeping. A
// longer wait means the neighbour lost its core, on a machine busy with
// other work; the block then sleeps, so as not to take the core it needs.
constexpr int spins = 4000;

void pause() {
#if defined(__x86_64__)
  __builtin_ia32_pause();
#endif
}

}  // namespace

void BlockProgress::publish(std::size_t block, std::size_t steps) {
  std::atomic<std::size_t>& published = counters_[block].steps;
  published.store(steps, std::memory_order_release);
  published.notify_all();
}

bool BlockProgress::wait_for(std::size_t block, std::size_t steps) const {
  const std::atomic<std::size_t>& published = counters_[block].steps;
  std::size_t seen = published.load(std::memory_order_acquire);
  for (int i = 0; i < spins && seen < steps; ++i) {
    pause();
    seen = published.load(std::memory_order_acquire);
  }
  while (seen < steps) {
    published.wait(seen, std::memory_order_acquire);
    seen = published.load(std::memory_order_acquire);
  }
  return !given_up_.load(std::memory_order_acquire);
}

// The flag is set before the counter: a neighbour that wakes to the
// counter sees the flag.
void BlockProgress::give_up(std::size_t block) {
  given_up_.store(true, std::memory_order_release);
  std::atomic<std::size_t>& published = counters_[block].steps;
  published.store(std::numeric_limits<std::size_t>::max(), std::memory_order_release);
  published.notify_all();
}

}  // namespace commonseq
