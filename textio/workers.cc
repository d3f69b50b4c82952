#include "textio/workers.h"

#include <system_error>

#include "numeric/cores.h"

namespace textio {

void run_job(void (&loop)(Input&, Output&), Job& job) {
  job.out.length = 0;
  job.error.reset();
  job.failure = nullptr;
  Output out(job.out);
  Input in(job.piece, &out, nullptr);
  try {
    loop(in, out);
  } catch (const InputError& error) {
    job.error = error;
  } catch (...) {
    job.failure = std::current_exception();
  }
  out.flush();
  job.reached_end = in.reached_end();
  job.end = in.location();
  job.output_before_end = in.output_before_end();
  job.answered = out.cases_answered();
}

Crew::Crew(unsigned helpers, Body body, void* context) : helpers_(helpers), body_(body), context_(context) {}

Crew::~Crew() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  called_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

// Each helper gets a core of its own: left to the system here, a thread
// woken for a piece was at times put on the core of the thread that woke
// it, and the two took turns there for a whole run, a third longer than
// side by side.
// A helper that the system will not start leaves its share to the others.
void Crew::call_in() {
  if (!started_) {
    started_ = true;
    std::vector<pthread_t> handles;
    try {
      for (unsigned member = 1; member <= helpers_; ++member) {
        threads_.emplace_back([this, member] { serve(member); });
        handles.push_back(threads_.back().native_handle());
      }
    } catch (const std::system_error&) {
    }
    numeric::bind_to_cores_of_their_own(handles);
  }
  {
    std::lock_guard lock(mutex_);
    ++calls_;
    running_ = static_cast<unsigned>(threads_.size());
  }
  called_.notify_all();
}

void Crew::wait_until_idle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return running_ == 0; });
}

void Crew::serve(unsigned member) {
  std::uint64_t answered_calls = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      called_.wait(lock, [&] { return stopping_ || calls_ != answered_calls; });
      if (stopping_) return;
      answered_calls = calls_;
    }
    body_(context_, member);
    bool last = false;
    {
      std::lock_guard lock(mutex_);
      last = --running_ == 0;
    }
    if (last) idle_.notify_all();
  }
}

}  // namespace textio
