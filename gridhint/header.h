#pragma once

#include <cstdint>

#include "textio/input.h"

namespace gridhint {

// The header of a field: its counts of rows and of columns.
struct Header {
  std::int32_t rows = 0;
  std::int32_t columns = 0;
  // "row" or "column": the first count that is not a 32-bit integer, at
  // which the input then stands, for textio::reject to quote; nullptr when
  // both were read.
  const char* bad_count = nullptr;
};

// Reads a header as textio::read_int32 reads each count. The loop and the
// cut scan both read headers here, so that they agree on what one is.
Header read_header(textio::Input& in);

}  // namespace gridhint
