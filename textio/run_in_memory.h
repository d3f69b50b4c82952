#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "textio/errors.h"
#include "textio/input.h"
#include "textio/output.h"

namespace textio {

// What a loop wrote before it ended, and the InputError that ended it, if
// any.
struct MemoryRun {
  std::string out;
  std::optional<InputError> error;
};

// Runs a program's read-answer-write loop over `input` served in pieces of
// `chunk_size` bytes, with an output buffer of `output_capacity` bytes: for
// tests and fuzz targets.
MemoryRun run_in_memory(void (&loop)(Input&, Output&), std::string_view input,
                        std::size_t chunk_size = Input::default_buffer_size,
                        std::size_t output_capacity = 16);

// Whether two runs wrote the same bytes and ended alike: without an error,
// or with the same line and message.
inline bool same_outcome(const MemoryRun& a, const MemoryRun& b) {
  if (a.out != b.out || a.error.has_value() != b.error.has_value()) return false;
  return !a.error || (a.error->where.line == b.error->where.line && a.error->message == b.error->message);
}

}  // namespace textio
