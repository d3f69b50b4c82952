#include "squarepath/path.h"

#include <gtest/gtest.h>

#include <vector>

namespace squarepath {

// Names a cell in failure messages.
void PrintTo(const Cell& cell, std::ostream* os) { *os << "(" << cell.first << ", " << cell.second << ")"; }

namespace {

// The path walked ring by ring as it is drawn: ring k climbs to (k, k) along
// one side and leaves along the other. cells[n] is the cell of step n.
std::vector<Cell> walk_rings(std::uint64_t last_step) {
  std::vector<Cell> cells{{0, 0}};
  for (std::uint64_t k = 1; cells.size() <= last_step; ++k) {
    bool odd = k % 2 == 1;
    for (std::uint64_t v = 1; v <= k; ++v) cells.push_back(odd ? Cell{k, v} : Cell{v, k});
    for (std::uint64_t v = k - 1; v >= 1; --v) cells.push_back(odd ? Cell{v, k} : Cell{k, v});
  }
  return cells;
}

TEST(CellOfStep, GivesTheFirstStepsAndTheTurnsOfTheRings) {
  struct Row {
    std::uint64_t step;
    Cell cell;
  };
  const Row rows[] = {
      {1, {1, 1}},
      {2, {1, 2}},
      {3, {2, 2}},
      {4, {2, 1}},
      {5, {3, 1}},
      {6, {3, 2}},
      {7, {3, 3}},
      {8, {2, 3}},
      {9, {1, 3}},
      {10, {1, 4}},
      {11, {2, 4}},
      {12, {3, 4}},
      {13, {4, 4}},
      {14, {4, 3}},
      {15, {4, 2}},
      {16, {4, 1}},
      {17, {5, 1}},
      {18, {5, 2}},
      {19, {5, 3}},
      {20, {5, 4}},
      {21, {5, 5}},
      {22, {4, 5}},
      {23, {3, 5}},
      {24, {2, 5}},
      {25, {1, 5}},
      {26, {1, 6}},
      {31, {6, 6}},
      {2147395600, {46340, 1}},     // the last step of the 32-bit range
      {2147395601, {46341, 1}},     // ring 46341, whose square no longer fits 32 bits
      {2147483647, {4635, 46341}},  // 2^31 - 1
  };
  for (const Row& row : rows) EXPECT_EQ(row.cell, cell_of_step(row.step)) << row.step;
}

TEST(CellOfStep, FollowsThePathRingByRing) {
  constexpr std::uint64_t last_step = 1000000;
  std::vector<Cell> cells = walk_rings(last_step);
  for (std::uint64_t step = 1; step <= last_step; ++step) ASSERT_EQ(cells[step], cell_of_step(step)) << step;
}

// m^2 ends ring m on the side its parity gives, m^2 + 1 starts ring m + 1
// next to it, and m^2 - m + 1 is the corner (m, m).
TEST(CellOfStep, IsExactAtTheSquaresAndCornersOfLargeRings) {
  for (std::uint64_t m : {46339ULL, 46340ULL, 46341ULL, 46342ULL, 3037000498ULL, 3037000499ULL}) {
    bool odd = m % 2 == 1;
    EXPECT_EQ((Cell{m, m}), cell_of_step(m * m - m + 1)) << m;
    EXPECT_EQ((odd ? Cell{1, m} : Cell{m, 1}), cell_of_step(m * m)) << m;
    EXPECT_EQ((odd ? Cell{1, m + 1} : Cell{m + 1, 1}), cell_of_step(m * m + 1)) << m;
  }
  // The square of 3037000500 is beyond 2^63 - 1; its corner and the last
  // step of the 64-bit range are not.
  EXPECT_EQ((Cell{3037000500, 3037000500}), cell_of_step(9223372033963249501ULL));
  EXPECT_EQ((Cell{3037000500, 145474194}), cell_of_step(9223372036854775807ULL));
}

}  // namespace
}  // namespace squarepath
