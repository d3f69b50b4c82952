#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "digitmul/points.h"
#include "threads/pool.h"

namespace digitmul {

// A number as decimal limbs of eight digits each, least significant first:
// no base conversion is ever needed between text and arithmetic.
inline constexpr std::uint32_t limb_base = 100'000'000;
inline constexpr std::size_t limb_digits = 8;
using Limbs = std::vector<std::uint32_t, numeric::UnsetAllocator<std::uint32_t>>;

// The value of a digit string as limbs, without zero limbs at the top but
// always at least one limb. Long strings are read in chunks on the team.
Limbs to_limbs(std::string_view digits, threads::Pool& team);

// Writes the value of `limbs` as exactly `width` digits into `out`, with
// leading zeros as needed. The value must be below 10^width. Long values
// are written in chunks on the team.
void write_digits(std::span<const std::uint32_t> limbs, char* out, std::size_t width, threads::Pool& team);

}  // namespace digitmul
