#pragma once

#include <atomic>
#include <cstdint>

namespace platform {

// Sleeps until `value` may no longer be `old` (it may wake early), and
// wakes the threads sleeping on it: std::atomic's wait and notify where the
// C++ library does them on the system's own primitive (a futex), Windows's
// WaitOnAddress, whose C++ library's wait can miss a wake-up.
void sleep_while(const std::atomic<std::uint32_t>& value, std::uint32_t old);
void wake_one(std::atomic<std::uint32_t>& value);
void wake_all(std::atomic<std::uint32_t>& value);
void sleep_while(const std::atomic<std::uint64_t>& value, std::uint64_t old);
void wake_one(std::atomic<std::uint64_t>& value);
void wake_all(std::atomic<std::uint64_t>& value);

}  // namespace platform
