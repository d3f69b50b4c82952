/*
 * Runs a batch of tasks on a fixed set of threads. run_tasks splits [0, tasks) into one stretch
 * per member, publishes the call by bumping generation_ and takes tasks itself. Each helper in
 * serve wakes on the new generation, drains stretches starting from its own, and counts itself out
 * through busy_helpers_. The caller waits for that count to reach zero before rethrowing the first
 * failure. running_ keeps one run at a time on the team.
 */
#include "numeric/team.h"

#include <memory>

#include "numeric/cores.h"
#include "numeric/waiting.h"

namespace numeric {
namespace {

// Waits until `value` is no longer `old`.
void wait_for_change(const std::atomic<std::uint32_t>& value, std::uint32_t old) {
  wait_until(value, [old](std::uint32_t seen) { return seen != old; });
}

}  // namespace

// A size of 0 is taken as 1.
Team::Team(unsigned threads) : size_(threads == 0 ? 1 : threads), stretches_(new Stretch[size_]) {}

Team::~Team() {
  // stopping_ is set before the generation changes, so a helper that wakes returns instead of
  // taking tasks.
  stopping_.store(true);
  generation_.fetch_add(1, std::memory_order_release);
  generation_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void Team::start_threads() {
  // Member 0 is the caller, so helpers are numbered 1 to size - 1.
  for (unsigned i = 1; i < size_; ++i) threads_.emplace_back([this, i] { serve(i); });
  std::vector<pthread_t> handles;
  for (std::thread& thread : threads_) handles.push_back(thread.native_handle());
  bind_to_cores_of_their_own(handles);
}

void Team::serve(unsigned member) {
  // 0 is the generation before any run, so a helper started after the first run was published
  // still sees a change.
  std::uint32_t seen = 0;
  for (;;) {
    wait_for_change(generation_, seen);
    seen = generation_.load(std::memory_order_acquire);
    if (stopping_.load()) return;
    take_tasks(member);
    // The last helper to finish wakes the caller waiting on busy_helpers_.
    if (busy_helpers_.fetch_sub(1, std::memory_order_acq_rel) == 1) busy_helpers_.notify_one();
  }
}

void Team::take_tasks(unsigned member) {
  for (unsigned k = 0; k < size_; ++k) {
    // fetch_add hands each index to exactly one thread. A thread reaches the next stretch only
    // when its own yields nothing.
    Stretch& stretch = stretches_[(member + k) % size_];
    for (;;) {
      const std::size_t task = stretch.next.fetch_add(1, std::memory_order_relaxed);
      if (task >= stretch.end) break;
      try {
        call_(context_, task);
      } catch (...) {
        std::lock_guard lock(failure_mutex_);
        // Only the first exception is kept, and the remaining tasks still run.
        if (!failure_) failure_ = std::current_exception();
      }
    }
  }
}

void Team::run_tasks(std::size_t tasks, Call call, void* context) {
  auto alone = [&] {
    for (std::size_t i = 0; i < tasks; ++i) call(context, i);
  };
  // One task, or one thread, runs here without waking the others.
  if (size_ == 1 || tasks <= 1) return alone();
  std::unique_lock lock(running_, std::try_to_lock);
  // A nested run, or one from another thread, finds the mutex held and runs alone.
  if (!lock.owns_lock()) return alone();
  if (threads_.empty()) start_threads();
  call_ = call;
  context_ = context;
  for (unsigned member = 0; member < size_; ++member) {
    // Member m gets [tasks·m/size, tasks·(m+1)/size). For example, 10 tasks over 3 members give
    // 0–3, 3–6 and 6–10.
    stretches_[member].next.store(tasks * member / size_, std::memory_order_relaxed);
    stretches_[member].end = tasks * (member + 1) / size_;
  }
  failure_ = nullptr;
  // The count is set before the generation is published, so no helper can count out early.
  busy_helpers_.store(static_cast<std::uint32_t>(threads_.size()), std::memory_order_relaxed);
  generation_.fetch_add(1, std::memory_order_release);
  generation_.notify_all();
  take_tasks(0);
  for (std::uint32_t busy = busy_helpers_.load(std::memory_order_acquire); busy != 0;
       busy = busy_helpers_.load(std::memory_order_acquire)) {
    wait_for_change(busy_helpers_, busy);
  }
  // This runs only once every helper is idle, so no task is still running.
  if (failure_) std::rethrow_exception(failure_);
}

namespace {
std::unique_ptr<Team>& shared_team_slot() {
  static std::unique_ptr<Team> team = std::make_unique<Team>(1);
  return team;
}
}  // namespace

Team& shared_team() { return *shared_team_slot(); }

void set_shared_team_size(unsigned threads) {
  std::unique_ptr<Team>& team = shared_team_slot();
  // The same size keeps the team. A new size destroys the old team, joining its threads.
  if (team->size() != threads) team = std::make_unique<Team>(threads);
}

}  // namespace numeric
