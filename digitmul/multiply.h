#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "digitmul/convolution.h"
#include "digitmul/limbs.h"
#include "digitmul/primes.h"
#include "threads/pool.h"

namespace digitmul {

// Operands whose shorter one has at most this many limbs are multiplied
// row by row; longer ones through transforms.
inline constexpr std::size_t schoolbook_limit = 512;

// The exact product of two limb sequences, as a.size() + b.size() limbs,
// with the work of long products shared out on the team. Products longer
// than twice `transform_limit` (a power of two, at least 4), which two
// transforms of at most that many points give (see convolve), come from
// pieces of the operands whose products are added up; tests lower the
// limit to reach every path with short operands.
Limbs multiply(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b, threads::Pool& team,
               std::size_t transform_limit = largest_transform);

}  // namespace digitmul
