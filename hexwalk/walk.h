#pragma once

#include <cstdint>
#include <vector>

#include "hexwalk/cell.h"

namespace hexwalk {

// The walk built move by move, as laps of six sides around the origin, the
// reference the tests hold the ring arithmetic to:
// `cells[n]` is the cell of step n. Each move goes one cell in its direction
// and records the cell it reaches as the next step.
struct Walk {
  Cell position{0, -1};
  std::vector<Cell> cells{{0, 0}};  // step 0 is never walked: the origin
};

void south(Walk& walk, std::int64_t count);
void north(Walk& walk, std::int64_t count);
void southEast(Walk& walk, std::int64_t count);
void southWest(Walk& walk, std::int64_t count);
void northWest(Walk& walk, std::int64_t count);
void northEast(Walk& walk, std::int64_t count);

// Walks south twice from one cell north of the origin, then lap after lap
// (lap r: r moves north-west, north, north-east and south-east, r + 1 south
// and r south-west), testing only before each lap whether the next step
// number is still below `bound`. A bound of 100000 gives steps 0 to 100102.
Walk walk_laps(std::size_t bound);

}  // namespace hexwalk
