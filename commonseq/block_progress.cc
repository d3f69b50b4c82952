#include "commonseq/block_progress.h"

#include <thread>

namespace commonseq {
namespace {

// A block usually waits for less than one chunk of its neighbour, some
// tens of microseconds: spinning that long costs less than sleeping. After
// that it yields, so that a neighbour sharing its core can go on.
constexpr int spins = 4000;

void pause() {
#if defined(__x86_64__)
  __builtin_ia32_pause();
#endif
}

}  // namespace

bool BlockProgress::wait_for(std::size_t block, std::size_t steps) const {
  const std::atomic<std::size_t>& published = counters_[block].steps;
  for (int i = 0; published.load(std::memory_order_acquire) < steps; ++i) {
    if (abandoned_.load(std::memory_order_relaxed)) return false;
    if (i < spins) {
      pause();
    } else {
      std::this_thread::yield();
    }
  }
  return true;
}

}  // namespace commonseq
