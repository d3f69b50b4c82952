#pragma once

#include <cstddef>

#include "pieces/cuts.h"
#include "pieces/job.h"
#include "pieces/piece_run.h"

namespace driver {

// A program as its command line presents it: each program defines one,
// beside its loop, and is listed in programs.txt. What its loop and its
// find_cut keep, so that a run in pieces writes what one loop writes:
// - the loop reads through the readers of textio/ and writes through
//   Output; for input it cannot answer it throws textio::InputError
//   (textio::reject), after writing the answers before it;
// - it calls out.answered(n) as it answers n cases, after writing them:
//   the progress line counts them, and a terminal is shown them at once;
// - a program that numbers its cases numbers the first one
//   in.cases_before() + 1, and its find_cut counts the cases before each
//   cut in Cut::cases;
// - find_cut never cuts where the loop would not begin a case.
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
