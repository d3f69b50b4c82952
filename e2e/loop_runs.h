#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "textio/input.h"
#include "textio/output.h"

namespace e2e {

using Loop = void (&)(textio::Input&, textio::Output&);

// A run of a program's loop in memory, as a test records it: the input, the
// exact output, and the error that ends it, if any (line 0 for none).
struct LoopRun {
  LoopRun(std::string in, std::string out) : input(std::move(in)), output(std::move(out)) {}
  LoopRun(std::string in, std::string out, std::int64_t at, std::string error)
      : input(std::move(in)), output(std::move(out)), line(at), message(std::move(error)) {}

  std::string input;
  std::string output;
  std::int64_t line = 0;
  std::string message;
};

// Runs `loop` over each input, served whole and one byte at a time, and
// checks the output and the error of each.
void expect_runs(Loop loop, const std::vector<LoopRun>& runs);

// The output of `loop` over `input` served in pieces of `chunk` bytes; the
// run must end without an error.
std::string answers(Loop loop, std::string_view input,
                    std::size_t chunk = textio::Input::default_buffer_size);

}  // namespace e2e
