#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "numeric/team.h"

namespace digitmul {

// Makes the elements of a new vector without setting them: Limbs(n) leaves
// its limbs unset, for the long ones are filled in chunks on all cores, and
// setting them to zero first would be a pass over them on one.
template <class T>
struct UnsetAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UnsetAllocator<U>;
  };
  template <class U, class... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
  template <class U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
};

// A number as decimal limbs of eight digits each, least significant first:
// no base conversion is ever needed between text and arithmetic.
inline constexpr std::uint32_t limb_base = 100'000'000;
inline constexpr std::size_t limb_digits = 8;
using Limbs = std::vector<std::uint32_t, UnsetAllocator<std::uint32_t>>;

// The value of a digit string as limbs, without zero limbs at the top but
// always at least one limb. Long strings are read in chunks on the team.
Limbs to_limbs(std::string_view digits, numeric::Team& team);

// Writes the value of `limbs` as exactly `width` digits into `out`, with
// leading zeros as needed. The value must be below 10^width. Long values
// are written in chunks on the team.
void write_digits(std::span<const std::uint32_t> limbs, char* out, std::size_t width, numeric::Team& team);

}  // namespace digitmul
