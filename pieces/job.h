#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>

#include "textio/buffer.h"
#include "textio/errors.h"
#include "textio/input.h"
#include "textio/output.h"

namespace pieces {

// A program's read-answer-write loop.
using Loop = void (&)(textio::Input&, textio::Output&);

// A stretch of the input held in memory that begins where a case begins.
using Piece = textio::HeldInput;

// A piece of the input and what a loop made of it. The thread whose turn it
// is to read fills and cuts it; one thread then answers it (run_job), and
// the thread that writes reads the answers once `done` is set, under the
// lock that guards it.
struct Job {
  // Set while the job is filled and cut, by the thread that reads.
  textio::Buffer bytes{1};
  std::size_t length = 0;  // of the bytes held
  Piece piece;             // over the bytes
  bool last = false;       // the piece ends where the input ended
  unsigned owner = 0;      // the thread whose buffers these are

  // Set by run_job, on the thread that answers the job.
  textio::Bytes out;
  std::optional<textio::InputError> error;
  std::exception_ptr failure;  // anything else the loop threw
  bool reached_end = false;    // whether the loop asked for bytes past the piece
  textio::Location end;        // where the loop stopped reading
  std::size_t output_before_end = 0;
  std::uint64_t answered = 0;

  // Set by the thread that answered it, under the run's lock of the jobs.
  bool done = false;
};

// Runs `loop` over the job's piece on the calling thread, keeping what it
// wrote and how it ended in the job.
void run_job(Loop loop, Job& job);

}  // namespace pieces
