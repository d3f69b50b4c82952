#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "digitmul/limbs.h"

namespace digitmul {

// The largest transform the three primes allow (each is k * 2^23 + 1).
inline constexpr std::size_t largest_transform = std::size_t{1} << 23;

// The product of two limb sequences through number-theoretic transforms of
// `size` points (a power of two, at least 4 and a.size() + b.size() - 1, at
// most largest_transform), exact: every column sum is below the product of the
// three primes. Returns a.size() + b.size() limbs.
Limbs convolve(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b, std::size_t size);

}  // namespace digitmul
