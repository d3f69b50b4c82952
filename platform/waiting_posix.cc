/*
 * Each call goes to std::atomic's wait or notify; the wait loads with acquire order, so writes
 * made before a release store of the new value are seen on waking.
 */
#include "platform/waiting.h"

namespace platform {

void sleep_while(const std::atomic<std::uint32_t>& value, std::uint32_t old) {
  value.wait(old, std::memory_order_acquire);
}

void wake_one(std::atomic<std::uint32_t>& value) { value.notify_one(); }

void wake_all(std::atomic<std::uint32_t>& value) { value.notify_all(); }

void sleep_while(const std::atomic<std::uint64_t>& value, std::uint64_t old) {
  value.wait(old, std::memory_order_acquire);
}

void wake_one(std::atomic<std::uint64_t>& value) { value.notify_one(); }

void wake_all(std::atomic<std::uint64_t>& value) { value.notify_all(); }

}  // namespace platform
