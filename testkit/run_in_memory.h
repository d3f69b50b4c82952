#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "pieces/cuts.h"
#include "pieces/job.h"
#include "textio/errors.h"
#include "textio/input.h"
#include "textio/output.h"

namespace testkit {

// What a loop wrote before it ended, and the InputError that ended it, if
// any.
struct MemoryRun {
  std::string out;
  std::optional<textio::InputError> error;
};

// Runs a program's read-answer-write loop over `input` served in pieces of
// `chunk_size` bytes, with an output buffer of `output_capacity` bytes: for
// tests and fuzz targets.
MemoryRun run_in_memory(pieces::Loop loop, std::string_view input,
                        std::size_t chunk_size = textio::Input::default_buffer_size,
                        std::size_t output_capacity = 16);

// Runs the loop over `input` as a run on `jobs` threads does, in pieces of
// about `piece_size` bytes cut by `find_cut`, the input arriving in reads
// of `chunk_size` bytes of which every `stall_every`th (none when 0) finds
// none ready: for tests and fuzz targets.
MemoryRun run_in_pieces(pieces::Loop loop, pieces::FindCut find_cut, std::string_view input, unsigned jobs,
                        std::size_t piece_size, std::size_t chunk_size, std::size_t stall_every);

// Whether a run in pieces of a few bytes on three threads, its input
// arriving in small reads some of which find none ready, writes what the
// loop over the whole input wrote and ends alike: for fuzz targets.
bool same_in_pieces(pieces::Loop loop, pieces::FindCut find_cut, std::string_view input,
                    const MemoryRun& whole);

// Whether two runs wrote the same bytes and ended alike: without an error,
// or with the same line and message.
inline bool same_outcome(const MemoryRun& a, const MemoryRun& b) {
  if (a.out != b.out || a.error.has_value() != b.error.has_value()) return false;
  return !a.error || (a.error->where.line == b.error->where.line && a.error->message == b.error->message);
}

}  // namespace testkit
