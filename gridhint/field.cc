#include "gridhint/field.h"

#include <cstddef>

namespace gridhint {

void annotate_row(const FlagRow& above, const FlagRow& row, const FlagRow& below, char* text) {
  std::size_t cells = row.size() - 2;
  for (std::size_t c = 0; c < cells; ++c) {
    // Column sums of the three rows, left, middle and right of the cell,
    // less the cell itself.
    int around =
        above[c] + above[c + 1] + above[c + 2] + row[c] + row[c + 2] + below[c] + below[c + 1] + below[c + 2];
    text[c] = row[c + 1] != 0 ? '*' : static_cast<char>('0' + around);
  }
}

}  // namespace gridhint
