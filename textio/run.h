#pragma once

#include <cstddef>

#include "textio/cuts.h"
#include "textio/input.h"
#include "textio/output.h"
#include "textio/pieces.h"

namespace textio {

// A program as its command line presents it.
struct Program {
  const char* name;
  // What it does, in a sentence or two, for --help.
  const char* purpose;
  // Its input and output, in two or three lines, for --help.
  const char* format;
  // Its read-answer-write loop.
  void (&loop)(Input&, Output&);
  // Where its input may be cut into pieces answered side by side; nullptr
  // when every case depends on the ones before it.
  FindCut find_cut;
  // About how many bytes of input a thread answers at a time.
  std::size_t piece_size = Plan::default_piece_size;
};

// Runs a program as its command line asks: its loop over the inputs named
// (standard input when none is), --help, or --version. Returns the exit
// status: 0 when every case was answered; 1 after writing
// "PROGRAM: line N: MESSAGE" (or "PROGRAM: FILE:N: MESSAGE") for input that
// cannot be answered, "PROGRAM: FILE: REASON" for an input that cannot be
// opened or read, or "PROGRAM: write error: REASON" when output fails;
// 2 for a bad option or value. Answers of earlier cases are written before
// any such line, and a progress line, if one was drawn, is erased.
int run(const Program& program, int argc, char* argv[]);

}  // namespace textio
