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

namespace threads {

// The threads of a process, started at the first call that needs them, each
// bound to a core of its own. They serve one call at a time, of two kinds:
// call_in() has every helper run a body once, with its member number, while
// the caller goes on (the piece engine's threads taking turns); run() calls
// a body for every task of a range on all the threads and returns when all
// are done (the work inside one large case). A call made while another
// holds the pool, from another thread or from within a body, is refused or
// runs on the calling thread alone, so the threads of a piece run never
// wait for a case inside one of its pieces.
class Pool {
 public:
  using Body = void (*)(void* context, unsigned member);

  // `threads` in all, counting the caller; the others start at the first
  // call that has work for them.
  explicit Pool(unsigned threads);
  ~Pool();
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  unsigned size() const { return size_; }

  // Has every helper run body(context, member) once, members 1 and up (the
  // caller is 0), while the caller goes on, and holds the pool until
  // wait_until_idle(). The body must not throw. False, with nothing run,
  // when another call holds the pool or no helper runs (a pool of one, or
  // none that the system would start). A helper that the system will not
  // start leaves its share to the others.
  bool call_in(Body body, void* context);
  // Waits until every helper has returned from the body of call_in(), and
  // lets the pool go.
  void wait_until_idle();

  // Calls body(i) once for every i in [0, tasks), on the calling thread and
  // the others, and returns when all calls are done. Each thread first
  // takes the tasks of its own stretch of [0, tasks), in order, then helps
  // with the others' stretches as it comes free; so each task must write
  // only data of its own, and then the result never depends on the pool's
  // size or on timing. Rethrows the first exception a task threw, after all
  // tasks have ended. While another call holds the pool, the tasks run on
  // the calling thread alone.
  template <class Body>
  void run(std::size_t tasks, Body&& body) {
    run_tasks(tasks, caller_of(body), const_cast<void*>(static_cast<const void*>(&body)));
  }

 private:
  using Task = void (*)(void* context, std::size_t task);

  template <class Body>
  static Task caller_of(Body&& /*body*/) {
    using Plain = std::remove_reference_t<Body>;
    return [](void* context, std::size_t i) { (*static_cast<Plain*>(context))(i); };
  }

  // Takes the pool for a call; false when another holds it.
  bool hold();
  // Has the helpers run the body of the call that holds the pool.
  void publish(Body body, void* context);
  void run_tasks(std::size_t tasks, Task task, void* context);
  static void take_tasks(void* pool, unsigned member);
  void start_threads();
  void serve(unsigned member);

  // The tasks of one thread's stretch not yet taken, on a cache line of
  // their own: a thread takes its tasks without contending with the others
  // until it steals, and consecutive runs give a thread the same part of
  // the data, which then stays in its core's cache.
  struct alignas(64) Stretch {
    std::atomic<std::size_t> next{0};
    std::size_t end = 0;
  };

  unsigned size_;
  // Taken by the one call under way; set by its caller, and cleared by it
  // once the helpers are idle.
  std::atomic<bool> held_{false};
  // Started by the first call that holds the pool, which alone touches them.
  std::vector<std::thread> threads_;
  // The body of the call under way, written by its caller before it
  // publishes a new `generation_`, and read by the helpers after they see
  // it (release and acquire).
  Body body_ = nullptr;
  void* context_ = nullptr;
  // A run's tasks, set up by its caller before the generation is published.
  Task task_ = nullptr;
  void* task_context_ = nullptr;
  std::unique_ptr<Stretch[]> stretches_;
  std::atomic<std::uint32_t> generation_{0};
  // Helpers still in the body of the call under way.
  std::atomic<std::uint32_t> busy_helpers_{0};
  std::atomic<bool> stopping_{false};
  // The first exception a task of the run under way threw.
  std::mutex failure_mutex_;
  std::exception_ptr failure_;
};

// The pool of this process, as many threads as --jobs asks for; one until
// set_shared_pool_size is called.
Pool& shared_pool();
// Replaces the shared pool; not while a call holds it.
void set_shared_pool_size(unsigned threads);

}  // namespace threads
