#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace textio {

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

}  // namespace textio
