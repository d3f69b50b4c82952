/*
 * Builds the reference spiral one cell at a time. Each direction function moves the Walk's shared
 * position by a fixed offset and appends every cell it reaches, so cells.size() is always the next
 * step number. walk_laps chains these moves into laps.
 */
#include "hexwalk/walk.h"

#include "numeric/isqrt.h"

namespace hexwalk {
namespace {

void move(Walk& walk, std::int64_t count, Cell offset) {
  for (std::int64_t i = 0; i < count; ++i) {
    walk.position.x += offset.x;
    walk.position.y += offset.y;
    walk.cells.push_back(walk.position);
  }
}

}  // namespace

void south(Walk& walk, std::int64_t count) { move(walk, count, {0, 1}); }
void north(Walk& walk, std::int64_t count) { move(walk, count, {0, -1}); }
void southEast(Walk& walk, std::int64_t count) { move(walk, count, {1, 0}); }
void southWest(Walk& walk, std::int64_t count) { move(walk, count, {-1, 1}); }
void northWest(Walk& walk, std::int64_t count) { move(walk, count, {-1, 0}); }
void northEast(Walk& walk, std::int64_t count) { move(walk, count, {1, -1}); }

Walk walk_laps(std::size_t bound) {
  Walk walk;
  // The last lap runs past the bound by fewer than 4 sqrt(bound) + 8 steps.
  walk.cells.reserve(bound + 4 * numeric::isqrt64(bound) + 8);
  // From the start (0, -1), the two moves give step 1 as (0, 0) and step 2 as (0, 1), so step 1
  // repeats the origin's cell.
  south(walk, 2);
  for (std::int64_t lap = 1; walk.cells.size() < bound; ++lap) {
    northWest(walk, lap);
    north(walk, lap);
    northEast(walk, lap);
    southEast(walk, lap);
    south(walk, lap + 1);
    southWest(walk, lap);
  }
  return walk;
}

}  // namespace hexwalk
