#pragma once

#include <cstddef>

#include "pieces/cuts.h"
#include "pieces/job.h"
#include "pieces/piece_run.h"

namespace driver {

// A program as its command line presents it: each program defines one,
// beside its loop.
struct Program {
  const char* name;
  // What it does, in a sentence or two, for --help.
  const char* purpose;
  // Its input and output, in two or three lines, for --help.
  const char* format;
  // Its read-answer-write loop.
  pieces::Loop loop;
  // Where its input may be cut into pieces answered side by side; nullptr
  // when every case depends on the ones before it.
  pieces::FindCut find_cut;
  // About how many bytes of input a thread answers at a time.
  std::size_t piece_size = pieces::default_piece_size;
};

}  // namespace driver
