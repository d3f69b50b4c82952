#include "hexwalk/cell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "hexwalk/walk.h"
#include "numeric/isqrt.h"

namespace hexwalk {

// Names a cell in failure messages.
void PrintTo(const Cell& cell, std::ostream* os) { *os << "(" << cell.x << ", " << cell.y << ")"; }

namespace {

TEST(CellOfStep, GivesTheFirstStepsAndTheEndsOfRingsAndOfTheTable) {
  struct Row {
    std::uint64_t step;
    Cell cell;
  };
  const Row rows[] = {
      {0, {0, 0}},         {1, {0, 0}},        {2, {0, 1}},         {3, {-1, 1}},       {4, {-1, 0}},
      {5, {0, -1}},        {6, {1, -1}},       {7, {1, 0}},         {8, {1, 1}},        {9, {0, 2}},
      {10, {-1, 2}},       {11, {-2, 2}},      {12, {-2, 1}},       {13, {-2, 0}},      {14, {-1, -1}},
      {15, {0, -2}},       {16, {1, -2}},      {17, {2, -2}},       {18, {2, -1}},      {19, {2, 0}},
      {20, {2, 1}},        {21, {1, 2}},       {22, {0, 3}},        {23, {-1, 3}},      {37, {3, 0}},
      {38, {3, 1}},        {99919, {182, 0}},  {99920, {182, 1}},   {99999, {103, 80}}, {100000, {102, 81}},
      {100001, {101, 82}}, {100102, {0, 183}}, {100103, {-1, 183}},
  };
  for (const Row& row : rows) EXPECT_EQ(row.cell, cell_of_step(row.step)) << row.step;
}

TEST(WalkLaps, EndsWithTheLapThatPassesTheBound) {
  Walk walk = walk_laps(100000);
  ASSERT_EQ(100103U, walk.cells.size());
  EXPECT_EQ((Cell{0, 183}), walk.cells.back());
  EXPECT_EQ((Cell{0, 0}), walk.cells[0]);
}

TEST(CellOfStep, FollowsTheWalkStepByStep) {
  Walk walk = walk_laps(2000000);
  ASSERT_GE(walk.cells.size(), 2000000U);
  for (std::uint64_t step = 0; step < walk.cells.size(); ++step)
    ASSERT_EQ(walk.cells[step], cell_of_step(step)) << step;
}

// The cell of a step from the laps of the walk rather than its rings: lap r
// starts on (0, r) and records steps 3r^2 - 2r + 2 to 3r^2 + 4r + 2 along six
// sides. Exact in 128 bits for every step from 3 up.
Cell cell_from_laps(std::uint64_t step) {
  auto wide = static_cast<numeric::uint128>(step);
  auto lap = static_cast<std::int64_t>((numeric::isqrt(3 * wide - 5) + 1) / 3);
  auto moves = static_cast<std::int64_t>(step - static_cast<std::uint64_t>(3 * lap * lap - 2 * lap + 2)) + 1;
  const std::array<Cell, 6> directions{{{-1, 0}, {0, -1}, {1, -1}, {1, 0}, {0, 1}, {-1, 1}}};
  const std::array<std::int64_t, 6> lengths{lap, lap, lap, lap, lap + 1, lap};
  Cell cell{0, lap};
  for (std::size_t side = 0; side < directions.size(); ++side) {
    std::int64_t along = std::min(moves, lengths[side]);
    cell.x += along * directions[side].x;
    cell.y += along * directions[side].y;
    moves -= along;
  }
  return cell;
}

TEST(CellOfStep, AgreesWithTheLapsNearTheTopOfTheRange) {
  ASSERT_EQ(cell_of_step(123456789), cell_from_laps(123456789));
  constexpr std::uint64_t top = 9223372036854775807ULL;
  for (std::uint64_t centre : {std::uint64_t{1} << 62, top - 20000}) {
    for (std::uint64_t step = centre - 20000; step <= centre + 20000; ++step)
      ASSERT_EQ(cell_from_laps(step), cell_of_step(step)) << step;
  }
  // Both ends of the ring and of the lap around 2^62, and the last steps.
  std::uint64_t ring = numeric::isqrt((1ULL << 62) / 3);
  for (std::uint64_t boundary : {3 * ring * (ring + 1) + 1, 3 * ring * ring + 4 * ring + 2, top}) {
    for (std::uint64_t step = boundary - 3; step <= std::min(top - 3, boundary) + 3; ++step)
      ASSERT_EQ(cell_from_laps(step), cell_of_step(step)) << step;
  }
}

}  // namespace
}  // namespace hexwalk
