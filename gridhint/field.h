#pragma once

#include <cstdint>
#include <vector>

namespace gridhint {

// One row of a field: 1 for a flagged cell ("*"), 0 for any other, with an
// unflagged cell of padding at each end so that neighbours need no bounds
// tests. A row of m cells has m + 2 entries.
using FlagRow = std::vector<std::uint8_t>;

// Writes the m display bytes of `row`: "*" for a flagged cell, otherwise the
// digit counting the flagged cells among its up to eight neighbours in
// `above`, `row` and `below` (all of the same size; a missing row is all 0).
void annotate_row(const FlagRow& above, const FlagRow& row, const FlagRow& below, char* text);

}  // namespace gridhint
