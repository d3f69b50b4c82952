#pragma once

#include <cstddef>

#include "textio/cuts.h"
#include "textio/input.h"
#include "textio/output.h"
#include "textio/sources.h"

namespace textio {

using Loop = void (&)(Input&, Output&);

// How a run shares its work among threads.
struct Plan {
  // On two cores, pieces of 64 KB took 2 to 6% longer than 256 KB on step
  // numbers, pairs of numbers, short lines and fields; larger ones gained
  // nothing more.
  static constexpr std::size_t default_piece_size = std::size_t{1} << 18;

  unsigned jobs = 1;
  // About how many bytes of input each thread answers at a time. Input of
  // one piece, a case longer than 16 of them, or one that is still arriving
  // and longer than one, is answered by one thread from there on, as a run
  // on one core is.
  std::size_t piece_size = default_piece_size;
};

// Answers the input of `sources` with `loop` on `plan.jobs` threads: cuts it
// into pieces where `find_cut` finds cases begin, runs the loop on each
// piece, and writes their answers in input order. Writes exactly what the
// loop over the whole input would write, and throws the InputError it
// would throw, at the same place: the answers are the same bytes for every
// number of threads. Before it waits for input, every answer that the loop
// would have written by then is written.
void answer_in_pieces(Loop loop, FindCut find_cut, Sources& sources, Output& out, const Plan& plan);

}  // namespace textio
