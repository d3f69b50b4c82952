#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace numeric {

__extension__ typedef unsigned __int128 uint128;

// The largest r with r * r <= n: isqrt for a 64-bit n, at the cost of one
// double square root. For n below 2^64 the root is below 2^32, so the double
// estimate lies within 2^-20 of it and its truncation is off by at most one,
// which one comparison against the squares on each side corrects.
inline std::uint64_t isqrt64(std::uint64_t n) {
  constexpr std::uint64_t largest_root = 0xFFFFFFFF;
  // The root is below 2^32, so a signed conversion back is exact and cheaper.
  auto estimate = static_cast<std::uint64_t>(static_cast<std::int64_t>(std::sqrt(static_cast<double>(n))));
  std::uint64_t r = std::min(estimate, largest_root);
  if (r * r > n) return r - 1;
  if (r < largest_root && (r + 1) * (r + 1) <= n) return r + 1;
  return r;
}

// The smallest r with r * r >= n.
inline std::uint64_t isqrt64_ceil(std::uint64_t n) {
  std::uint64_t r = isqrt64(n);
  return r * r == n ? r : r + 1;
}

// The largest r with r * r <= n, exactly: a double square root is only an
// estimate above 2^52, so the estimate is corrected against the squares.
inline std::uint64_t isqrt(uint128 n) {
  if (n <= UINT64_MAX) return isqrt64(static_cast<std::uint64_t>(n));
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

}  // namespace numeric
