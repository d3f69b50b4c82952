#pragma once

#include "textio/input.h"
#include "textio/output.h"

namespace hexwalk {

// Reads step numbers until the end of input or a token that does not begin
// with an integer, which ends the run quietly, and writes the cell of each
// as "X Y". Throws textio::InputError for a negative step number or one above
// 2^63 - 1.
void answer_steps(textio::Input& in, textio::Output& out);

}  // namespace hexwalk
