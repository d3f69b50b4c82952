#pragma once

#include <string>
#include <string_view>

#include "textio/input.h"
#include "textio/output.h"

namespace digitmul {

// The product of two digit strings (one or more of '0' to '9' each) as
// text: the value with leading zeros up to a + b - 1 digits, or a + b
// digits when it needs them. So leading zeros of the operands carry over
// and the text does not depend on their order. Exact for any lengths.
std::string spmul(std::string_view a, std::string_view b);

// Reads whitespace-separated digit strings two at a time until the end of
// input and writes the product of each pair on a line of its own: "0" when
// either operand is the single digit 0, else the text of spmul. Throws
// textio::InputError for a token that is not a digit string or a last
// token without a partner.
void multiply_pairs(textio::Input& in, textio::Output& out);

}  // namespace digitmul
