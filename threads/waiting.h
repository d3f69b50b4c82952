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
template <class Value, class Done>
Value wait_until(const std::atomic<Value>& value, Done done) {
  constexpr int spins = 4000;
  Value seen = value.load(std::memory_order_acquire);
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

// Wakes a thread waiting in wait_until() on `value`, after a change.
template <class Value>
void wake_one(std::atomic<Value>& value) {
  platform::wake_one(value);
}

}  // namespace threads
