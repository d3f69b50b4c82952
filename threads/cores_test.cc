#include "threads/cores.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <cstddef>
#include <future>
#include <set>
#include <thread>
#include <vector>

namespace threads {
namespace {

// Threads that wait until the object goes, so that their cores can be read.
class IdleThreads {
 public:
  explicit IdleThreads(std::size_t count) {
    std::shared_future<void> end = end_.get_future().share();
    for (std::size_t i = 0; i < count; ++i) threads_.emplace_back([end] { end.wait(); });
  }
  ~IdleThreads() {
    end_.set_value();
    for (std::thread& thread : threads_) thread.join();
  }
  IdleThreads(const IdleThreads&) = delete;
  IdleThreads& operator=(const IdleThreads&) = delete;

  std::vector<pthread_t> handles() {
    std::vector<pthread_t> handles;
    for (std::thread& thread : threads_) handles.push_back(thread.native_handle());
    return handles;
  }

 private:
  std::promise<void> end_;
  std::vector<std::thread> threads_;
};

cpu_set_t cores_of(pthread_t thread) {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  EXPECT_EQ(::pthread_getaffinity_np(thread, sizeof cores, &cores), 0);
  return cores;
}

cpu_set_t allowed_cores() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  EXPECT_EQ(::sched_getaffinity(0, sizeof cores, &cores), 0);
  return cores;
}

TEST(Cores, GivesEachThreadAnAllowedCoreOfItsOwn) {
  cpu_set_t allowed = allowed_cores();
  const auto count = static_cast<std::size_t>(CPU_COUNT(&allowed));
  if (count < 2) GTEST_SKIP() << "the process may use one core only";
  IdleThreads threads(count - 1);
  bind_to_cores_of_their_own(threads.handles());
  std::set<std::size_t> taken;
  for (pthread_t thread : threads.handles()) {
    cpu_set_t cores = cores_of(thread);
    ASSERT_EQ(CPU_COUNT(&cores), 1);
    for (std::size_t core = 0; core < CPU_SETSIZE; ++core) {
      if (!CPU_ISSET(core, &cores)) continue;
      EXPECT_TRUE(CPU_ISSET(core, &allowed)) << core;
      EXPECT_TRUE(taken.insert(core).second) << "core " << core << " given twice";
    }
  }
}

TEST(Cores, LeavesThreadsFreeWhenTheyAreNotFewerThanTheCores) {
  cpu_set_t allowed = allowed_cores();
  IdleThreads threads(static_cast<std::size_t>(CPU_COUNT(&allowed)));
  bind_to_cores_of_their_own(threads.handles());
  for (pthread_t thread : threads.handles()) {
    cpu_set_t cores = cores_of(thread);
    EXPECT_TRUE(CPU_EQUAL(&cores, &allowed));
  }
}

}  // namespace
}  // namespace threads
