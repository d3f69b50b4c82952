#include "threads/pool.h"

#include <system_error>

#include "platform/cores.h"
#include "platform/waiting.h"
#include "threads/cores.h"
#include "threads/waiting.h"

namespace threads {
namespace {

// Waits until `value` is no longer `old`.
void wait_for_change(const std::atomic<std::uint32_t>& value, std::uint32_t old) {
  wait_until(value, [old](std::uint32_t seen) { return seen != old; });
}

}  // namespace

Pool::Pool(unsigned threads) : size_(threads == 0 ? 1 : threads), stretches_(new Stretch[size_]) {}

Pool::~Pool() {
  stopping_.store(true);
  generation_.fetch_add(1, std::memory_order_release);
  platform::wake_all(generation_);
  for (std::thread& thread : threads_) thread.join();
}

// Left to the system, a thread woken by another may be put on the core of
// the one that woke it, and the two then take turns there while another
// core stands idle: each helper binds itself to a core of its own as it
// starts.
void Pool::start_threads() {
  const std::vector<unsigned> allowed = platform::allowed_cores();
  const int caller = platform::current_core();
  try {
    for (unsigned member = 1; member < size_; ++member) {
      std::optional<unsigned> core = core_of_helper(allowed, caller, member, size_ - 1);
      threads_.emplace_back([this, member, core] {
        if (core) platform::bind_this_thread(*core);
        serve(member);
      });
    }
  } catch (const std::system_error&) {
  }
}

void Pool::serve(unsigned member) {
  std::uint32_t seen = 0;
  for (;;) {
    wait_for_change(generation_, seen);
    seen = generation_.load(std::memory_order_acquire);
    if (stopping_.load()) return;
    body_(context_, member);
    if (busy_helpers_.fetch_sub(1, std::memory_order_acq_rel) == 1) platform::wake_one(busy_helpers_);
  }
}

bool Pool::call_in(Body body, void* context) {
  if (!hold()) return false;
  if (size_ > 1 && threads_.empty()) start_threads();
  // With no helper the body would never run, and a caller that waits for
  // it (runmedian's order) would wait for good.
  if (threads_.empty()) {
    held_.store(false, std::memory_order_release);
    return false;
  }
  publish(body, context);
  return true;
}

bool Pool::hold() {
  bool free = false;
  return held_.compare_exchange_strong(free, true, std::memory_order_acquire);
}

void Pool::publish(Body body, void* context) {
  if (size_ == 1) return;
  if (threads_.empty()) start_threads();
  body_ = body;
  context_ = context;
  busy_helpers_.store(static_cast<std::uint32_t>(threads_.size()), std::memory_order_relaxed);
  generation_.fetch_add(1, std::memory_order_release);
  platform::wake_all(generation_);
}

void Pool::wait_until_idle() {
  for (std::uint32_t busy = busy_helpers_.load(std::memory_order_acquire); busy != 0;
       busy = busy_helpers_.load(std::memory_order_acquire)) {
    wait_for_change(busy_helpers_, busy);
  }
  held_.store(false, std::memory_order_release);
}

void Pool::take_tasks(void* pool, unsigned member) {
  auto& self = *static_cast<Pool*>(pool);
  for (unsigned k = 0; k < self.size_; ++k) {
    Stretch& stretch = self.stretches_[(member + k) % self.size_];
    for (;;) {
      const std::size_t task = stretch.next.fetch_add(1, std::memory_order_relaxed);
      if (task >= stretch.end) break;
      try {
        self.task_(self.task_context_, task);
      } catch (...) {
        std::lock_guard lock(self.failure_mutex_);
        if (!self.failure_) self.failure_ = std::current_exception();
      }
    }
  }
}

void Pool::run_tasks(std::size_t tasks, Task task, void* context) {
  auto alone = [&] {
    for (std::size_t i = 0; i < tasks; ++i) task(context, i);
  };
  // One task, or one thread, runs here without waking the others.
  if (size_ == 1 || tasks <= 1) return alone();
  if (!hold()) return alone();
  task_ = task;
  task_context_ = context;
  for (unsigned member = 0; member < size_; ++member) {
    stretches_[member].next.store(tasks * member / size_, std::memory_order_relaxed);
    stretches_[member].end = tasks * (member + 1) / size_;
  }
  failure_ = nullptr;
  publish(&Pool::take_tasks, this);
  take_tasks(this, 0);
  wait_until_idle();
  if (failure_) std::rethrow_exception(failure_);
}

namespace {
std::unique_ptr<Pool>& shared_pool_slot() {
  static std::unique_ptr<Pool> pool = std::make_unique<Pool>(1);
  return pool;
}
}  // namespace

Pool& shared_pool() { return *shared_pool_slot(); }

void set_shared_pool_size(unsigned threads) {
  std::unique_ptr<Pool>& pool = shared_pool_slot();
  if (pool->size() != threads) pool = std::make_unique<Pool>(threads);
}

}  // namespace threads
