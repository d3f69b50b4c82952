#pragma once

#include "textio/input.h"
#include "textio/output.h"

namespace textio {

// Runs a program's read-answer-write loop over standard input and output.
// Returns the exit status: 0 when every case was answered; 1 after writing
// "PROGRAM: line N: MESSAGE" for input that cannot be answered, or
// "PROGRAM: write error: REASON" when output fails. Answers of earlier cases
// are written before any such line.
int run(const char* program, void (&loop)(Input&, Output&));

}  // namespace textio
