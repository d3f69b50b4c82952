#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "textio/errors.h"

namespace textio {

// Bytes of the input held in memory, from one input file.
struct Segment {
  std::string_view bytes;
  std::size_t source = 0;
  // Whether the file begins with these bytes: its lines count from 1 there.
  bool begins_source = false;
};

// A stretch of the input held in memory, which begins where a case begins:
// its segments in order, where its first byte stands, and how many cases
// came before it.
struct Piece {
  std::vector<Segment> segments;
  Location start;
  std::uint64_t cases_before = 0;
};

}  // namespace textio
