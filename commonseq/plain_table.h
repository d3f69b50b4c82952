#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace commonseq {

// The length as the textbook fills its table, row by row, for tests: a cell
// is the diagonal plus one where the bytes match, else the larger of the
// cell above and the cell to the left.
inline std::size_t plain_table_length(std::string_view first, std::string_view second) {
  std::vector<std::size_t> above(second.size() + 1, 0), row(second.size() + 1, 0);
  for (std::size_t i = 1; i <= first.size(); ++i) {
    for (std::size_t j = 1; j <= second.size(); ++j) {
      row[j] = first[i - 1] == second[j - 1] ? above[j - 1] + 1 : std::max(above[j], row[j - 1]);
    }
    std::swap(above, row);
  }
  return above[second.size()];
}

}  // namespace commonseq
