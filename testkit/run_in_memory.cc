/*
 * Runs a read-answer-write loop over a string held in memory, either whole on the calling thread
 * or in pieces on a thread pool, and catches the InputError that ends it, so tests can compare
 * what each run wrote and how it ended.
 */
#include "testkit/run_in_memory.h"

#include "pieces/piece_run.h"
#include "textio/sources.h"
#include "threads/pool.h"

namespace testkit {

using textio::Input;
using textio::InputError;
using textio::Output;
using textio::Sources;

MemoryRun run_in_memory(pieces::Loop loop, std::string_view input, std::size_t chunk_size,
                        std::size_t output_capacity) {
  MemoryRun run;
  Input in(input, chunk_size);
  Output out(run.out, output_capacity);
  try {
    loop(in, out);
  } catch (const InputError& error) {
    run.error = error;
  }
  // Flushing after the catch keeps the bytes written before an error, which same_outcome compares.
  out.flush();
  return run;
}

MemoryRun run_in_pieces(pieces::Loop loop, pieces::FindCut find_cut, std::string_view input, unsigned jobs,
                        std::size_t piece_size, std::size_t chunk_size, std::size_t stall_every) {
  MemoryRun run;
  Sources sources(input, chunk_size, stall_every);
  Output out(run.out, 16);
  try {
    threads::Pool pool(jobs);
    pieces::answer_in_pieces(loop, find_cut, sources, out, pool, piece_size);
  } catch (const InputError& error) {
    run.error = error;
  }
  out.flush();
  return run;
}

bool same_in_pieces(pieces::Loop loop, pieces::FindCut find_cut, std::string_view input,
                    const MemoryRun& whole) {
  std::size_t size = input.size();
  // The sizes come from the input's length, so each input picks its own splits: 10 bytes give
  // pieces of about 1 byte, reads of 2 bytes, and every 2nd read stalling.
  return same_outcome(whole, run_in_pieces(loop, find_cut, input, 3, 1 + size % 5, 1 + size % 3, size % 4));
}

}  // namespace testkit
