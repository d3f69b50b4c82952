#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "digitmul/limbs.h"
#include "digitmul/primes.h"
#include "threads/pool.h"

namespace digitmul {

// The product of two limb sequences through number-theoretic transforms,
// exact: every column sum is below the product of the three primes.
// `size` is a power of two, at least 4 and a.size() + b.size() - 1. A size
// up to `transform_limit` (at most largest_transform) takes one transform
// per prime; a size up to twice the limit takes two of half the size; a
// product only a little longer than half the size takes one of half the
// size and a shorter product (see convolution.cc). Long transforms are
// shared out on the team. Returns a.size() + b.size() limbs.
Limbs convolve(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b, std::size_t size,
               threads::Pool& team, std::size_t transform_limit = largest_transform);

}  // namespace digitmul
