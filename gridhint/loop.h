#pragma once

#include "driver/program.h"
#include "textio/input.h"
#include "textio/output.h"

namespace gridhint {

// Reads fields until the header "0 0" or the end of input and writes each
// one annotated under its "Field #N:" heading, one empty line between
// fields. Streams a field through a window of three rows, writing each row
// once the row below it has been read. Throws textio::InputError for a bad
// header or a field that ends early.
void annotate_fields(textio::Input& in, textio::Output& out);

// The program as its command line presents it.
extern const driver::Program program;

}  // namespace gridhint
