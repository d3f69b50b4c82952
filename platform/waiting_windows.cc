/*
 * Sleeps and wakes with WaitOnAddress and WakeByAddress on the atomic's own address; the static
 * asserts check that the atomic is as big as the integer WaitOnAddress compares.
 */
#include <windows.h>

#include "platform/waiting.h"

namespace platform {

static_assert(sizeof(std::atomic<std::uint32_t>) == sizeof(std::uint32_t));
static_assert(sizeof(std::atomic<std::uint64_t>) == sizeof(std::uint64_t));

namespace {

template <class Value>
void sleep_on(const std::atomic<Value>& value, Value old) {
  auto* address = const_cast<std::atomic<Value>*>(&value);
  // Returns at once when the value has moved on; WaitOnAddress compares again before sleeping, so
  // a wake between the load and the call is not lost.
  if (value.load(std::memory_order_acquire) == old) ::WaitOnAddress(address, &old, sizeof old, INFINITE);
}

}  // namespace

void sleep_while(const std::atomic<std::uint32_t>& value, std::uint32_t old) { sleep_on(value, old); }

void wake_one(std::atomic<std::uint32_t>& value) { ::WakeByAddressSingle(&value); }

void wake_all(std::atomic<std::uint32_t>& value) { ::WakeByAddressAll(&value); }

void sleep_while(const std::atomic<std::uint64_t>& value, std::uint64_t old) { sleep_on(value, old); }

void wake_one(std::atomic<std::uint64_t>& value) { ::WakeByAddressSingle(&value); }

void wake_all(std::atomic<std::uint64_t>& value) { ::WakeByAddressAll(&value); }

}  // namespace platform
