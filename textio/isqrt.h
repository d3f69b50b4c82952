#pragma once

#include <cmath>
#include <cstdint>

namespace textio {

__extension__ typedef unsigned __int128 uint128;

// The largest r with r * r <= n, exactly: a double square root is only an
// estimate above 2^52, so the estimate is corrected against the squares.
inline std::uint64_t isqrt(uint128 n) {
  constexpr std::uint64_t largest_root = 0xFFFFFFFFFFFFFFFFULL;
  long double estimate = std::sqrt(static_cast<long double>(n));
  std::uint64_t r = estimate >= 0x1p64L ? largest_root : static_cast<std::uint64_t>(estimate);
  while (static_cast<uint128>(r) * r > n) --r;
  while (r < largest_root && static_cast<uint128>(r + 1) * (r + 1) <= n) ++r;
  return r;
}

// The smallest r with r * r >= n.
inline std::uint64_t isqrt_ceil(uint128 n) {
  std::uint64_t r = isqrt(n);
  return static_cast<uint128>(r) * r == n ? r : r + 1;
}

}  // namespace textio
