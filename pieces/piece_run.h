#pragma once

#include <cstddef>

#include "pieces/cuts.h"
#include "pieces/job.h"
#include "textio/output.h"
#include "textio/sources.h"
#include "threads/pool.h"

namespace pieces {

// About how many bytes of input a thread answers at a time: larger pieces
// gain nothing more, smaller ones cost more in handing them out.
inline constexpr std::size_t default_piece_size = std::size_t{1} << 18;

// How many pieces' worth of bytes a case may take before one loop answers
// the rest of the run.
inline constexpr std::size_t longest_piece = 16;

// Answers the input of `sources` with `loop` on the threads of `pool`: cuts
// it into pieces of about `piece_size` bytes where `find_cut` finds cases
// begin, runs the loop on each piece, and writes their answers in input
// order. Writes exactly what the loop over the whole input would write, and
// throws the InputError it would throw, at the same place: the answers are
// the same bytes for every number of threads and every piece size. Before
// it waits for input, every answer that the loop would have written by then
// is written. Input of one piece, a case longer than `longest_piece`
// pieces, and a case still arriving that is longer than one, are answered
// by one loop from there on, as on one thread. Memory: about three pieces
// a thread, and the largest case.
void answer_in_pieces(Loop loop, FindCut find_cut, textio::Sources& sources, textio::Output& out,
                      threads::Pool& pool, std::size_t piece_size = default_piece_size);

}  // namespace pieces
