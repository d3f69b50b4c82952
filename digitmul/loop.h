#pragma once

#include <optional>
#include <string_view>

#include "driver/program.h"
#include "pieces/cuts.h"
#include "textio/input.h"
#include "textio/output.h"

namespace digitmul {

// Reads whitespace-separated digit strings two at a time until the end of
// input and writes the product of each pair on a line of its own: "0" when
// either operand is the single digit 0, else the text of spmul. Throws
// textio::InputError for a token that is not a digit string or a last
// token without a partner.
void multiply_pairs(textio::Input& in, textio::Output& out);

// Where input may be cut between cases: after whole pairs of digit strings.
std::optional<pieces::Cut> find_cut(std::string_view bytes, std::size_t target);

// The program as its command line presents it.
extern const driver::Program program;

}  // namespace digitmul
