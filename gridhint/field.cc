#include "gridhint/field.h"

#include <cstddef>

namespace gridhint {

void annotate_row(const FlagRow& above, const FlagRow& row, const FlagRow& below, char* text) {
  // Plain pointers that cannot alias the text let the compiler vectorise the
  // loop: each cell adds the three rows' flags left, at and right of it.
  const std::uint8_t* __restrict__ up = above.data();
  const std::uint8_t* __restrict__ mid = row.data();
  const std::uint8_t* __restrict__ down = below.data();
  char* __restrict__ out = text;
  std::size_t cells = row.size() - 2;
  for (std::size_t c = 0; c < cells; ++c) {
    auto around = static_cast<std::uint8_t>(up[c] + up[c + 1] + up[c + 2] + mid[c] + mid[c + 2] + down[c] +
                                            down[c + 1] + down[c + 2]);
    out[c] = mid[c + 1] != 0 ? '*' : static_cast<char>('0' + around);
  }
}

}  // namespace gridhint
