#pragma once

#include <cstdint>

#include "numeric/isqrt.h"

namespace squarepath {

// A cell of the grid; both values are at least 1.
struct Cell {
  std::uint64_t first;
  std::uint64_t second;
  bool operator==(const Cell&) const = default;
};

// The cell of a step (1 to 2^63 - 1) on the path that fills the grid one
// square ring after another. Ring k holds the steps from (k-1)^2 + 1 to k^2
// and turns at its corner step k^2 - k + 1 on (k, k): odd rings raise the
// second value up to the corner and then lower the first, even rings raise
// the first and then lower the second. So the value that is not k is k less
// the distance to the corner, and it is the first value exactly when k is
// odd and the step lies past the corner, or k is even and it does not.
// Constant time; k^2 fits 64 bits.
inline Cell cell_of_step(std::uint64_t step) {
  std::uint64_t ring = numeric::isqrt64_ceil(step);
  std::uint64_t corner = ring * ring - ring + 1;
  // Masks rather than branches: the side of the corner and the parity of
  // the ring are as good as random from one step to the next.
  auto from_corner = static_cast<std::int64_t>(step - corner);
  auto past_corner = static_cast<std::uint64_t>(from_corner > 0);
  auto sign = static_cast<std::uint64_t>(from_corner >> 63);
  std::uint64_t other = ring - ((static_cast<std::uint64_t>(from_corner) ^ sign) - sign);
  std::uint64_t swap = 0 - (past_corner ^ (ring & 1) ^ 1);
  std::uint64_t difference = (ring ^ other) & swap;
  return {ring ^ difference, other ^ difference};
}

}  // namespace squarepath
