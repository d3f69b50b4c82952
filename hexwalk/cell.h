#pragma once

#include <array>
#include <cstdint>

#include "numeric/isqrt.h"

namespace hexwalk {

// A cell of the hexagonal lattice in axial coordinates: x grows toward the
// east, y toward the south.
struct Cell {
  std::int64_t x;
  std::int64_t y;
  bool operator==(const Cell&) const = default;
};

// The cell of a step (0 to 2^63 - 1) of the walk that spirals out from the
// origin, step 1, one ring after another; step 0 is given the origin too.
// Ring k holds the steps 3k(k-1) + 2 to 3k(k+1) + 1: it begins on (k-1, 1),
// runs k - 1 moves south-west to (0, k), then k moves each north-west,
// north, north-east, south-east and south, ending on (k, 0). Counting the
// moves u from (0, k), negative along the first side, every side is linear
// in k and u: x = a k + b u, y = c k + d u. Constant time and free of
// branches on the step.
inline Cell cell_of_step(std::uint64_t step) {
  struct Side {
    std::int64_t a, b, c, d;
  };
  static constexpr std::array<Side, 6> sides{{
      {0, -1, 1, 1},   // south-west, u <= 0
      {0, -1, 1, 0},   // north-west, 0 < u <= k
      {-1, 0, 2, -1},  // north
      {-3, 1, 2, -1},  // north-east
      {-3, 1, -1, 0},  // south-east
      {1, 0, -5, 1},   // south, 4k < u
  }};
  std::uint64_t from_ring_one = step < 2 ? 0 : step - 2;
  // Ring k is the largest with 3k(k-1) <= from_ring_one, that is with
  // k(k-1) <= third: k is the root of third, or one more.
  std::uint64_t third = from_ring_one / 3;
  std::uint64_t root = numeric::isqrt64(third);
  auto ring = static_cast<std::int64_t>(root + ((root + 1) * root <= third ? 1 : 0));
  std::int64_t u = static_cast<std::int64_t>(from_ring_one) - 3 * ring * (ring - 1) - (ring - 1);
  auto side =
      static_cast<std::size_t>((u > 0) + (u > ring) + (u > 2 * ring) + (u > 3 * ring) + (u > 4 * ring));
  const Side& s = sides[side];
  Cell cell{s.a * ring + s.b * u, s.c * ring + s.d * u};
  return step < 2 ? Cell{0, 0} : cell;
}

}  // namespace hexwalk
