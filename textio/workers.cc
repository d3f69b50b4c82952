#include "textio/workers.h"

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

Workers::Workers(unsigned count, void (&loop)(Input&, Output&)) : loop_(loop), count_(count) {}

Workers::~Workers() {
  for (std::jthread& thread : threads_) thread.request_stop();
  threads_.clear();
}

// The threads start with the second job: a run of one piece needs none.
// Each gets a core of its own: left to the system here, a thread woken for
// a job was at times put on the core of the thread that woke it, and the
// two took turns there for a whole run, a third longer than side by side.
void Workers::add(Job& job) {
  bool start = false;
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(&job);
    start = threads_.empty() && queue_.size() > 1;
  }
  if (start) {
    threads_.reserve(count_);
    std::vector<pthread_t> handles;
    for (unsigned i = 0; i < count_; ++i) {
      threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
      handles.push_back(threads_.back().native_handle());
    }
    numeric::bind_to_cores_of_their_own(handles);
  }
  added_.notify_one();
}

void Workers::wait(const Job& job) {
  std::unique_lock lock(mutex_);
  while (!job.done && !queue_.empty()) {
    Job* next = queue_.front();
    queue_.pop_front();
    lock.unlock();
    run(*next);
    lock.lock();
  }
  done_.wait(lock, [&] { return job.done; });
}

bool Workers::is_done(const Job& job) {
  std::lock_guard lock(mutex_);
  return job.done;
}

void Workers::work(const std::stop_token& stop) {
  for (;;) {
    Job* job = nullptr;
    {
      std::unique_lock lock(mutex_);
      if (!added_.wait(lock, stop, [&] { return !queue_.empty(); })) return;
      job = queue_.front();
      queue_.pop_front();
    }
    run(*job);
  }
}

void Workers::run(Job& job) {
  run_job(loop_, job);
  {
    std::lock_guard lock(mutex_);
    job.done = true;
  }
  done_.notify_all();
}

}  // namespace textio
