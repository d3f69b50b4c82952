#pragma once

#include <optional>
#include <string_view>

#include "driver/program.h"
#include "pieces/cuts.h"
#include "textio/input.h"
#include "textio/output.h"

namespace sumreach {

// Reads pairs of a start value and a target until the end of input and
// writes the first term that reaches each target, one per line. A pair of
// whole numbers (any finite double's magnitude, however written) gets the
// exact answer with all its digits; a pair with a fraction gets the answer
// of the floating-point steps, as "%.0f" writes it. Throws
// textio::InputError for a token that is not a finite number, a negative
// target, a start value without a target, or a pair with a fraction whose
// steps leave the range of a double.
void answer_pairs(textio::Input& in, textio::Output& out);

// Where input may be cut between cases: after whole pairs of numbers.
std::optional<pieces::Cut> find_cut(std::string_view bytes, std::size_t target);

// The program as its command line presents it.
extern const driver::Program program;

}  // namespace sumreach
