#pragma once

#include <atomic>
#include <cstdint>

#include "platform/waiting.h"

namespace threads {

// Waits until done(value) holds and returns the value seen. It checks for
// some tens of microseconds first, about what waking a sleeping thread
// takes, which matters when a computation hands on work in many short
// steps; a longer wait means the thread waited for lost its core, and this
// one then sleeps, so as not to take the core it needs.
template <class Done>
std::uint32_t wait_until(const std::atomic<std::uint32_t>& value, Done done) {
  constexpr int spins = 4000;
  std::uint32_t seen = value.load(std::memory_order_acquire);
  for (int i = 0; i < spins && !done(seen); ++i) {
#if defined(__x86_64__)
    __builtin_ia32_pause();
#endif
    seen = value.load(std::memory_order_acquire);
  }
  while (!done(seen)) {
    platform::sleep_while(value, seen);
    seen = value.load(std::memory_order_acquire);
  }
  return seen;
}

}  // namespace threads
