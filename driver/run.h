#pragma once

#include "driver/program.h"

namespace driver {

// Runs a program as its command line asks: its loop over the inputs named
// (standard input when none is), --help, or --version. Returns the exit
// status: 0 when every case was answered; 1 after writing
// "PROGRAM: line N: MESSAGE" (or "PROGRAM: FILE:N: MESSAGE", or
// "PROGRAM: (standard input):N: MESSAGE" among named files) for input that
// cannot be answered, "PROGRAM: FILE: REASON" for an input that cannot be
// opened or read (FILE quoted as cat quotes it, here and above), or
// "PROGRAM: write error: REASON" when output fails;
// 2 for a bad option or value. Answers of earlier cases are written before
// any such line, and a progress line, if one was drawn, is erased.
int run(const Program& program, int argc, char* argv[]);

}  // namespace driver
