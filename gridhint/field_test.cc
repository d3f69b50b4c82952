/*
 * Checks annotate_row against hand-worked fields and against count_simply on random ones. The
 * annotate helper turns text rows into padded flag rows and passes each row with its neighbours,
 * an all-zero row standing in past the top and bottom edges, as every caller of annotate_row must.
 */
#include "gridhint/field.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "gridhint/simple_count.h"

namespace gridhint {
namespace {

// Annotates a whole field with annotate_row, rows given as text.
std::vector<std::string> annotate(const std::vector<std::string>& field) {
  std::vector<FlagRow> flags;
  for (const auto& text : field) {
    // One zero of padding on each side: a row of 3 cells becomes 5 entries, and only a '*' byte
    // sets a flag.
    FlagRow row(text.size() + 2, 0);
    for (std::size_t c = 0; c < text.size(); ++c) row[c + 1] = text[c] == '*';
    flags.push_back(row);
  }
  std::vector<std::string> result;
  for (std::size_t r = 0; r < flags.size(); ++r) {
    FlagRow blank(flags[r].size(), 0);
    // Filled with '?' so that any byte annotate_row fails to write shows up in the comparison.
    std::string text(field[r].size(), '?');
    annotate_row(r > 0 ? flags[r - 1] : blank, flags[r], r + 1 < flags.size() ? flags[r + 1] : blank,
                 text.data());
    result.push_back(text);
  }
  return result;
}

TEST(AnnotateRow, CountsNeighboursInSmallFields) {
  struct Row {
    std::vector<std::string> field, expected;
  };
  // Any byte other than '*' is an unflagged cell, high bytes included.
  const Row rows[] = {
      {{"*...", "....", ".*..", "...."}, {"*100", "2210", "1*10", "1110"}},
      {{"**...", ".....", ".*..."}, {"**100", "33200", "1*100"}},
      {{"*"}, {"*"}},
      {{"."}, {"0"}},
      {{"*.*"}, {"*2*"}},
      {{"*", ".", "*"}, {"*", "2", "*"}},
      {{"...", ".*.", "..."}, {"111", "1*1", "111"}},
      {{"***", "*.*", "***"}, {"***", "*8*", "***"}},
      {{"**", "**"}, {"**", "**"}},
      {{"...", "..."}, {"000", "000"}},
      {{"\x80\xff*"}, {"01*"}},
  };
  for (const Row& row : rows) EXPECT_EQ(row.expected, annotate(row.field));
}

TEST(AnnotateRow, AgreesWithASimpleCountOnRandomFields) {
  // The fixed seed makes every trial repeatable; sizes run from 1 to 40, and density d flags about
  // d tenths of the cells, so density 0 gives an empty field.
  std::mt19937 random(7);
  for (int trial = 0; trial < 200; ++trial) {
    std::size_t rows = 1 + random() % 40, columns = 1 + random() % 40;
    auto density = static_cast<unsigned>(random() % 10);
    std::vector<std::string> field(rows, std::string(columns, '.'));
    for (auto& text : field) {
      for (char& cell : text) cell = random() % 10 < density ? '*' : '.';
    }
    ASSERT_EQ(count_simply(field), annotate(field));
  }
}

}  // namespace
}  // namespace gridhint
