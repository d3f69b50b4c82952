#include <windows.h>

#include "platform/waiting.h"

namespace platform {

static_assert(sizeof(std::atomic<std::uint32_t>) == sizeof(std::uint32_t));

void sleep_while(const std::atomic<std::uint32_t>& value, std::uint32_t old) {
  auto* address = const_cast<std::atomic<std::uint32_t>*>(&value);
  if (value.load(std::memory_order_acquire) == old) ::WaitOnAddress(address, &old, sizeof old, INFINITE);
}

void wake_one(std::atomic<std::uint32_t>& value) { ::WakeByAddressSingle(&value); }

void wake_all(std::atomic<std::uint32_t>& value) { ::WakeByAddressAll(&value); }

}  // namespace platform
