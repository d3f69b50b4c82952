#pragma once

#include <cstddef>

namespace numeric {

// value / divisor, rounded up.
constexpr std::size_t divide_up(std::size_t value, std::size_t divisor) {
  return (value + divisor - 1) / divisor;
}

// The least multiple of `unit` that is at least `value`.
constexpr std::size_t round_up(std::size_t value, std::size_t unit) { return divide_up(value, unit) * unit; }

}  // namespace numeric
