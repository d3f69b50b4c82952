#pragma once

#include <string>
#include <vector>

namespace gridhint {

// The annotation as a person does it, for tests: look at each of the eight
// neighbours of every cell.
inline std::vector<std::string> count_simply(const std::vector<std::string>& field) {
  auto flagged = [&](long r, long c) {
    return r >= 0 && c >= 0 && r < static_cast<long>(field.size()) &&
           c < static_cast<long>(field[static_cast<std::size_t>(r)].size()) &&
           field[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == '*';
  };
  std::vector<std::string> result = field;
  for (long r = 0; r < static_cast<long>(field.size()); ++r) {
    std::string& row = result[static_cast<std::size_t>(r)];
    for (long c = 0; c < static_cast<long>(row.size()); ++c) {
      if (flagged(r, c)) continue;
      int count = 0;
      for (long dr = -1; dr <= 1; ++dr) {
        for (long dc = -1; dc <= 1; ++dc) count += (dr != 0 || dc != 0) && flagged(r + dr, c + dc);
      }
      row[static_cast<std::size_t>(c)] = static_cast<char>('0' + count);
    }
  }
  return result;
}

}  // namespace gridhint
