#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "digitmul/convolution.h"
#include "digitmul/limbs.h"

namespace digitmul {

// Operands whose shorter one has at most this many limbs are multiplied
// row by row; longer ones through transforms.
inline constexpr std::size_t schoolbook_limit = 512;

// The exact product of two limb sequences, as a.size() + b.size() limbs.
// Operands too long for one transform of at most `transform_limit` points
// (a power of two, at least 4) are cut into pieces whose products are added
// up; tests lower the limit to reach that path with short operands.
Limbs multiply(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b,
               std::size_t transform_limit = largest_transform);

}  // namespace digitmul
