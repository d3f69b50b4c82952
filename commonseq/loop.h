#pragma once

#include <optional>
#include <string_view>

#include "driver/program.h"
#include "pieces/cuts.h"
#include "textio/input.h"
#include "textio/output.h"

namespace commonseq {

// Reads lines two at a time and writes, for each pair, the case line
// "Case #N: you can visit at most L cities." with L the length of the
// longest common subsequence of the two lines. A pair's first line that
// begins with '#' ends the run, and so does the end of input where a pair's
// first line is due. A line's text is its bytes up to the first zero byte,
// without the newline and without one carriage return just before it.
// Throws textio::InputError when the input ends after a pair's first line.
void compare_pairs(textio::Input& in, textio::Output& out);

// Where input may be cut between cases: after whole pairs of lines.
std::optional<pieces::Cut> find_cut(std::string_view bytes, std::size_t target);

// The program as its command line presents it.
extern const driver::Program program;

}  // namespace commonseq
