#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "digitmul/modular.h"

namespace digitmul {

// The three primes of the transforms, each k * 2^26 + 1 below 2^31, with a
// generator of its multiplicative group.
struct TransformPrime {
  Prime prime;
  std::uint32_t generator;
};

inline constexpr std::array<TransformPrime, 3> transform_primes{TransformPrime{Prime(2013265921), 31},
                                                                TransformPrime{Prime(1811939329), 13},
                                                                TransformPrime{Prime(469762049), 3}};

// The largest transform the primes allow.
inline constexpr std::size_t largest_transform = std::size_t{1} << 26;

}  // namespace digitmul
