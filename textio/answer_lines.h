#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "textio/integer_run.h"
#include "textio/output.h"

namespace textio {

// How many integers one run hands over at the most.
inline constexpr std::size_t answer_run_length = 1024;

// The loop of a program that answers integer cases with one line each,
// fast: reads runs of plain integers of at least `lowest`, has
// `write_run(values, text)` write their lines into `text` (room for
// `longest_line` bytes a value) and return the end, and writes the lines
// before the next run may wait for input. A token that a run cannot take
// goes alone to `write_one(text)`, which reads it from the input and returns
// the end of its line, or nullptr to end the loop (or throws).
template <std::size_t longest_line, class WriteRun, class WriteOne>
void answer_lines(Input& in, Output& out, std::int64_t lowest, WriteRun write_run, WriteOne write_one) {
  std::array<std::int64_t, answer_run_length> values{};
  std::array<char, answer_run_length * longest_line> text{};
  for (;;) {
    std::size_t count = read_integer_run(in, values, lowest);
    char* end = count > 0 ? write_run(std::span<const std::int64_t>(values.data(), count), text.data())
                          : write_one(text.data());
    if (end == nullptr) return;
    out.write({text.data(), static_cast<std::size_t>(end - text.data())});
  }
}

}  // namespace textio
