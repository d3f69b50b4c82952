#pragma once

#include "textio/input.h"
#include "textio/output.h"

namespace sumreach {

// Reads pairs of a start value and a target until the end of input and
// writes the first term that reaches each target, one per line, as "%.0f"
// writes it. Whole numbers within exact_limit are answered exactly; any
// other pair as the floating-point steps answer it. Throws
// textio::InputError for a token that is not a finite number, a negative
// target, a start value without a target, or a pair whose steps leave the
// range of a double.
void answer_pairs(textio::Input& in, textio::Output& out);

}  // namespace sumreach
