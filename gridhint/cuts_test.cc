#include "gridhint/cuts.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "numeric/cpu.h"

namespace gridhint {
namespace {

// A field of `rows` x `columns` random cells, every cell followed by
// `after`, its header first.
std::string field_text(int rows, int columns, const std::string& after, std::mt19937& random) {
  std::string text = std::to_string(rows) + " " + std::to_string(columns) + "\n";
  for (int cell = 0; cell < rows * columns; ++cell) text += (random() % 3 == 0 ? "*" : ".") + after;
  return text;
}

// The length of the bytes up to the whitespace byte after the last cell.
std::size_t after_last_cell(const std::string& input) { return input.find_last_of("*.") + 2; }

// Fields laid out compactly, with blanks between cells, or one cell a line,
// of sizes whose cells end at every place within the blocks that the scan
// passes whole: the cut comes after the last whole field, and none within
// a field one cell short; at every CPU level.
TEST(FindCut, PassesFieldsOfEveryLayoutAndSize) {
  std::mt19937 random(11);
  for (numeric::CpuLevel level : numeric::runnable_cpu_levels()) {
    numeric::CpuLevelLimit limit(level);
    for (const std::string after : {"", " ", "\n", " \r\n", "\t\v\f"}) {
      for (int columns = 1; columns <= 70; columns += 3) {
        int rows = 1 + static_cast<int>(random() % 5);
        std::string whole =
            field_text(rows, columns, after, random) + "\n" + field_text(2, 3, after, random) + "\n";
        std::string last = field_text(rows, columns, after, random);
        std::string input = whole + last;
        if (after.empty()) input += "\n";
        std::optional<pieces::Cut> cut = find_cut(input, input.size());
        ASSERT_TRUE(cut) << numeric::cpu_level_name(level) << ", " << columns;
        EXPECT_EQ(after_last_cell(input), cut->length) << numeric::cpu_level_name(level) << ", " << columns;
        EXPECT_EQ(3U, cut->cases);
        // The last field one cell short: the cut comes before it.
        std::string short_input = whole + last.substr(0, last.find_last_of("*.")) + "\n";
        cut = find_cut(short_input, short_input.size());
        ASSERT_TRUE(cut) << numeric::cpu_level_name(level) << ", " << columns;
        EXPECT_EQ(after_last_cell(whole), cut->length) << numeric::cpu_level_name(level) << ", " << columns;
        EXPECT_EQ(2U, cut->cases);
      }
    }
  }
}

// After a whole field, a second header: where the loop rejects it, or a
// count runs to the end of the bytes and may go on past them, the cut comes
// after the first field; where the loop reads it, after the second.
TEST(FindCut, StopsAtAHeaderTheLoopRejectsOrThatMayGoOn) {
  const std::string first = "1 1\n*\n";
  struct Row {
    std::string second;
    std::uint64_t cases;
  };
  for (const Row& row : std::vector<Row>{
           {"- 1 1\n*\n", 1},
           {"+-1 1\n*\n", 1},
           {"x 1\n*\n", 1},
           {"1 +\n*\n", 1},
           {"2147483648 1\n*\n", 1},
           {"1 -2147483649\n", 1},
           {"1 99999999999999999999999999\n", 1},
           {"1", 1},
           {"1 1", 1},
           {"1 12", 1},
           {"1 1\n*", 1},
           {"1 1\n*\n", 2},
           {"-2147483648 2147483647\n", 2},
           {"+0001 -0\n", 2},
           {"1 1\n*1 1\n.\n", 3},
       }) {
    std::string input = first + row.second;
    std::optional<pieces::Cut> cut = find_cut(input, input.size());
    ASSERT_TRUE(cut) << row.second;
    EXPECT_EQ(row.cases, cut->cases) << row.second;
    EXPECT_EQ(row.cases == 1 ? first.size() : input.size(), cut->length) << row.second;
  }
}

}  // namespace
}  // namespace gridhint
