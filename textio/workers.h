#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "textio/buffer.h"
#include "textio/errors.h"
#include "textio/input.h"
#include "textio/output.h"
#include "textio/piece.h"

namespace textio {

// A piece of the input, and what a loop made of it.
struct Job {
  Buffer bytes{1};
  std::size_t length = 0;  // of the bytes held
  Piece piece;             // over the bytes
  bool last = false;

  Bytes out;
  std::optional<InputError> error;
  std::exception_ptr failure;  // anything else the loop threw
  bool reached_end = false;    // whether the loop asked for bytes past the piece
  Location end;                // where the loop stopped reading
  std::size_t output_before_end = 0;
  std::uint64_t answered = 0;
  bool done = false;  // guarded by the workers' lock
};

// Runs `loop` over the job's piece, on the calling thread.
void run_job(void (&loop)(Input&, Output&), Job& job);

// Threads that run jobs, in the order they are added; the thread that
// waits for a job runs those not yet started meanwhile.
class Workers {
 public:
  Workers(unsigned count, void (&loop)(Input&, Output&));
  // Stops the threads, leaving jobs not yet started.
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  void add(Job& job);
  // Waits until the job is done, meanwhile running jobs not yet started on
  // the calling thread.
  void wait(const Job& job);
  bool is_done(const Job& job);

 private:
  void work(const std::stop_token& stop);
  void run(Job& job);

  void (&loop_)(Input&, Output&);
  unsigned count_;
  std::mutex mutex_;
  std::condition_variable_any added_;
  std::condition_variable done_;
  std::deque<Job*> queue_;
  std::vector<std::jthread> threads_;
};

}  // namespace textio
