#pragma once

#include <optional>
#include <string_view>

#include "pieces/cuts.h"

namespace gridhint {

// Where input that begins with a field's header may be cut between fields:
// after a header, the field's cells, and a whitespace byte. Headers are
// read by the loop's reader; at one that it rejects, or whose count may
// go on past the bytes, the scan stops.
std::optional<pieces::Cut> find_cut(std::string_view bytes, std::size_t target);

}  // namespace gridhint
