#pragma once

#include "textio/output.h"

namespace textio {

// Writes `value` as printf's "%.0f" does: the nearest integer, an exact half
// going to the even one, in plain decimal with every digit, and a minus sign
// for any negative value, also one that rounds to zero ("-0"). `value` must
// be finite. Whole values below 2^63 take an integer path; the rest are
// converted exactly.
void write_rounded(Output& out, double value);

}  // namespace textio
