#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace numeric {

// Threads that share the work of one large computation. run(tasks, body)
// calls body(i) once for every i in [0, tasks), on the calling thread and
// the team's other threads, and returns when all calls are done. Each
// thread first takes the tasks of its own stretch of [0, tasks), in order,
// then helps with the others' stretches as it comes free; so each task
// must write only data of its own, and then the result never depends on
// the team's size or on timing.
class Team {
 public:
  // `threads` in all, counting the caller; the others start at the first
  // run that has more than one task.
  explicit Team(unsigned threads);
  ~Team();
  Team(const Team&) = delete;
  Team& operator=(const Team&) = delete;

  unsigned size() const { return size_; }

  // Rethrows the first exception a task threw, after all tasks have ended.
  // A run started while another is under way (from another thread, or
  // from within a task) runs its tasks on the calling thread alone.
  template <class Body>
  void run(std::size_t tasks, Body&& body) {
    run_tasks(tasks, caller_of(body), const_cast<void*>(static_cast<const void*>(&body)));
  }

 private:
  using Call = void (*)(void* context, std::size_t task);

  template <class Body>
  static Call caller_of(Body&& /*body*/) {
    using Plain = std::remove_reference_t<Body>;
    return [](void* context, std::size_t i) { (*static_cast<Plain*>(context))(i); };
  }

  void run_tasks(std::size_t tasks, Call call, void* context);
  void start_threads();
  void serve(unsigned member);
  void take_tasks(unsigned member);

  // The tasks of one thread's stretch not yet taken, on a cache line of
  // their own: a thread takes its tasks without contending with the others
  // until it steals, and consecutive runs give a thread the same part of
  // the data, which then stays in its core's cache.
  struct alignas(64) Stretch {
    std::atomic<std::size_t> next{0};
    std::size_t end = 0;
  };

  unsigned size_;
  std::mutex running_;  // held by the one run under way
  std::vector<std::thread> threads_;
  // The run under way, published by a new `generation`.
  Call call_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<Stretch[]> stretches_;
  std::atomic<std::uint32_t> generation_{0};
  std::atomic<std::uint32_t> busy_helpers_{0};
  std::atomic<bool> stopping_{false};
  std::mutex failure_mutex_;
  std::exception_ptr failure_;
};

// The team of this process, as many threads as --jobs asks for; one until
// set_shared_team_size is called.
Team& shared_team();
// Replaces the shared team; not while a run is under way on it.
void set_shared_team_size(unsigned threads);

}  // namespace numeric
