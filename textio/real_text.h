#pragma once

#include "textio/input.h"
#include "textio/numbers.h"

namespace textio {

// read_real for the tokens its inline path leaves (exponents, hexadecimal
// form, long digit runs, infinity and NaN, a token cut by the end of the
// buffer): the longest prefix that strtod would take, scanned byte by byte
// and converted with correct rounding; a whole number also gets its exact
// value, in `whole` within 63 bits and as the digits of `big` beyond. The
// token at the read position has been started.
Number<Real> read_real_text(Input& in);

}  // namespace textio
