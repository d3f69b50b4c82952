#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace digitmul {

// The product as a person writes it, for tests: one row per digit of b,
// carrying as the row goes, then the cells most significant first, with
// L1 + L2 - 1 digits or one more when the last row carries out.
inline std::string multiply_simply(std::string_view a, std::string_view b) {
  std::vector<int> cells(a.size() + b.size() + 1, 0);
  std::size_t k = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    int digit = b[b.size() - 1 - i] - '0';
    int carry = 0;
    k = i;
    for (std::size_t j = 0; j < a.size() || carry != 0; ++j, ++k) {
      int v = cells[k] + carry + (j < a.size() ? (a[a.size() - 1 - j] - '0') * digit : 0);
      carry = v / 10;
      cells[k] = v % 10;
    }
  }
  std::string text;
  while (k > 0) text += static_cast<char>('0' + cells[--k]);
  return text;
}

}  // namespace digitmul
