#pragma once

#include <condition_variable>
#include <cstdint>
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
  unsigned owner = 0;  // the thread whose buffers these are

  Bytes out;
  std::optional<InputError> error;
  std::exception_ptr failure;  // anything else the loop threw
  bool reached_end = false;    // whether the loop asked for bytes past the piece
  Location end;                // where the loop stopped reading
  std::size_t output_before_end = 0;
  std::uint64_t answered = 0;
  bool done = false;
};

// Runs `loop` over the job's piece, on the calling thread.
void run_job(void (&loop)(Input&, Output&), Job& job);

// Threads that help the calling one: at each call_in() every helper runs
// the body once, with its member number (1 and up; the caller is 0), and
// then waits for the next call.
class Crew {
 public:
  using Body = void (*)(void* context, unsigned member);

  Crew(unsigned helpers, Body body, void* context);
  // Stops the helpers; not while they run the body.
  ~Crew();
  Crew(const Crew&) = delete;
  Crew& operator=(const Crew&) = delete;

  // Whether call_in() was called.
  bool started() const { return started_; }
  // Has every helper run the body, starting the helpers at the first call;
  // not while they still run it from the call before.
  void call_in();
  // Waits until every helper has returned from the body.
  void wait_until_idle();

 private:
  void serve(unsigned member);

  unsigned helpers_;
  Body body_;
  void* context_;
  std::mutex mutex_;
  std::condition_variable called_;
  std::condition_variable idle_;
  std::uint64_t calls_ = 0;
  unsigned running_ = 0;
  bool stopping_ = false;
  bool started_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace textio
