#pragma once

#include <optional>
#include <string_view>

#include "driver/program.h"
#include "pieces/cuts.h"
#include "textio/input.h"
#include "textio/output.h"

namespace squarepath {

// Reads step numbers until the step number 0 (nothing after it is read) or
// the end of input, and writes the cell of each as "FIRST SECOND". Throws
// textio::InputError for a token that is not a step number, a negative one
// or one above 2^63 - 1.
void answer_steps(textio::Input& in, textio::Output& out);

// Where input may be cut between cases: after whole step numbers.
std::optional<pieces::Cut> find_cut(std::string_view bytes, std::size_t target);

// The program as its command line presents it.
extern const driver::Program program;

}  // namespace squarepath
