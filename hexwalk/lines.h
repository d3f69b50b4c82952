#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "textio/output.h"

namespace hexwalk {

// The longest answer line: two signed 64-bit values, a blank and a newline.
inline constexpr std::size_t longest_line = 2 * textio::Output::integer_room + 2;
// How many step numbers are answered together at the most.
inline constexpr std::size_t run_length = 256;

// The answer lines "X Y" of steps. Each is worked out from the step's ring,
// or copied from a table of the walk's first 100102 lines, which is cheaper
// a step but takes a millisecond or two to build: the table is built once
// the process has answered 10,000 steps within it, so that a short run
// starts at once and a long one gains the table's speed. It is built once
// for the process and shared by the runs of every thread.
class Lines {
 public:
  // Writes the lines of `steps` (at most run_length) at `text`, which has
  // room for longest_line bytes a step; returns their end. The cells are
  // all worked out before any line is written, so that their square roots
  // overlap.
  char* write(std::span<const std::uint64_t> steps, char* text);

 private:
  // A line followed by its length in the last byte.
  using Entry = std::array<char, 16>;

  static std::span<const Entry> shared_table();

  std::span<const Entry> table_;
};

}  // namespace hexwalk
