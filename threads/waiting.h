#pragma once

#include <atomic>

namespace threads {

// Waits until done(value) holds and returns the value seen. It checks for
// some tens of microseconds first, about what waking a sleeping thread
// takes, which matters when a computation hands on work in many short
// steps; a longer wait means the thread waited for lost its core, and this
// one then sleeps, so as not to take the core it needs.
template <class T, class Done>
T wait_until(const std::atomic<T>& value, Done done) {
  constexpr int spins = 4000;
  T seen = value.load(std::memory_order_acquire);
  for (int i = 0; i < spins && !done(seen); ++i) {
#if defined(__x86_64__)
    __builtin_ia32_pause();
#endif
    seen = value.load(std::memory_order_acquire);
  }
  while (!done(seen)) {
    value.wait(seen, std::memory_order_acquire);
    seen = value.load(std::memory_order_acquire);
  }
  return seen;
}

}  // namespace threads
