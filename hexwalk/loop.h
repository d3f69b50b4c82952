#pragma once

#include <optional>
#include <string_view>

#include "driver/program.h"
#include "pieces/cuts.h"
#include "textio/input.h"
#include "textio/output.h"

namespace hexwalk {

// Reads step numbers until the end of input or a token that does not begin
// with an integer, which ends the run quietly, and writes the cell of each
// as "X Y". Throws textio::InputError for a negative step number or one above
// 2^63 - 1.
void answer_steps(textio::Input& in, textio::Output& out);

// Where input may be cut between cases: after whole step numbers.
std::optional<pieces::Cut> find_cut(std::string_view bytes, std::size_t target);

// The program as its command line presents it.
extern const driver::Program program;

}  // namespace hexwalk
