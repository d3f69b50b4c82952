#pragma once

#include "driver/program.h"
#include "textio/input.h"
#include "textio/output.h"

namespace runmedian {

// Reads numbers until the end of input and writes, after each, the median of
// all numbers read so far as "%.0f" writes it. Throws textio::InputError for
// a token that is not a finite number, after the medians of the numbers
// before it.
void write_medians(textio::Input& in, textio::Output& out);

// The program as its command line presents it.
extern const driver::Program program;

}  // namespace runmedian
