#include "commonseq/block_progress.h"

#include <limits>

#include "numeric/waiting.h"

namespace commonseq {

void BlockProgress::publish(std::size_t block, std::size_t steps) {
  std::atomic<std::size_t>& published = counters_[block].steps;
  published.store(steps, std::memory_order_release);
  published.notify_all();
}

bool BlockProgress::wait_for(std::size_t block, std::size_t steps) const {
  const std::atomic<std::size_t>& published = counters_[block].steps;
  numeric::wait_until(published, [steps](std::size_t seen) { return seen >= steps; });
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
