#include "threads/pool.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <stdexcept>
#include <thread>
#include <vector>

namespace threads {
namespace {

struct Tally {
  std::array<std::atomic<int>, 4> runs{};
};

void count_run(void* tally, unsigned member) { static_cast<Tally*>(tally)->runs.at(member).fetch_add(1); }

// Every helper runs the body once a call, and the caller learns when they
// all have; the caller's own number is never run for it. A pool of one has
// no helper to run it, and says so, so that no caller waits for the body.
TEST(Pool, CallsInEachHelperOnceACall) {
  for (unsigned size : {1U, 2U, 4U}) {
    Tally tally;
    Pool pool(size);
    for (int call = 1; call <= 5; ++call) {
      bool called = pool.call_in(count_run, &tally);
      ASSERT_EQ(size > 1, called) << size << " threads";
      if (called) pool.wait_until_idle();
      EXPECT_EQ(0, tally.runs[0].load()) << size << " threads";
      for (unsigned member = 1; member < size; ++member)
        EXPECT_EQ(call, tally.runs.at(member).load()) << size << " threads, member " << member;
    }
  }
}

// While a call holds the pool, another call is refused and a run goes on
// the calling thread alone; once it lets go, both are served again.
TEST(Pool, ServesOneCallAtATime) {
  Pool pool(3);
  Tally tally;
  ASSERT_TRUE(pool.call_in(count_run, &tally));
  EXPECT_FALSE(pool.call_in(count_run, &tally));
  std::thread::id caller = std::this_thread::get_id();
  bool all_here = true;
  pool.run(50, [&](std::size_t) { all_here = all_here && std::this_thread::get_id() == caller; });
  EXPECT_TRUE(all_here);
  pool.wait_until_idle();
  EXPECT_TRUE(pool.call_in(count_run, &tally));
  pool.wait_until_idle();
  EXPECT_EQ(2, tally.runs[1].load());
}

TEST(Pool, RunsEveryTaskOnceForEverySize) {
  for (unsigned size = 1; size <= 5; ++size) {
    Pool pool(size);
    for (std::size_t tasks : {0U, 1U, 2U, 3U, 7U, 64U, 1000U}) {
      std::vector<int> calls(tasks, 0);
      for (int round = 0; round < 3; ++round) pool.run(tasks, [&](std::size_t i) { ++calls[i]; });
      for (std::size_t i = 0; i < tasks; ++i) ASSERT_EQ(calls[i], 3) << size << " threads, task " << i;
    }
  }
}

TEST(Pool, AFreeThreadTakesTheTasksOfABusyOne) {
  // The caller's first task waits for every other task, so the helper
  // must take the rest of the caller's stretch as well as its own.
  Pool pool(2);
  std::atomic<int> done{0};
  pool.run(10, [&](std::size_t i) {
    if (i == 0) {
      while (done.load() != 9) std::this_thread::yield();
    } else {
      ++done;
    }
  });
  EXPECT_EQ(done.load(), 9);
}

TEST(Pool, RethrowsAfterEveryOtherTaskEnded) {
  Pool pool(3);
  std::atomic<int> ended{0};
  auto body = [&](std::size_t i) {
    if (i == 5) throw std::runtime_error("task 5");
    ++ended;
  };
  EXPECT_THROW(pool.run(40, body), std::runtime_error);
  EXPECT_EQ(ended.load(), 39);
  // and the pool still works
  std::atomic<int> again{0};
  pool.run(10, [&](std::size_t) { ++again; });
  EXPECT_EQ(again.load(), 10);
}

TEST(Pool, RunsNestedAndConcurrentRunsToTheEnd) {
  Pool pool(2);
  std::vector<std::vector<int>> calls(8, std::vector<int>(8, 0));
  pool.run(8, [&](std::size_t i) { pool.run(8, [&](std::size_t j) { ++calls[i][j]; }); });
  for (const auto& row : calls) EXPECT_EQ(row, std::vector<int>(8, 1));

  std::vector<int> left(500, 0), right(500, 0);
  std::thread other([&] { pool.run(left.size(), [&](std::size_t i) { ++left[i]; }); });
  pool.run(right.size(), [&](std::size_t i) { ++right[i]; });
  other.join();
  EXPECT_EQ(left, std::vector<int>(500, 1));
  EXPECT_EQ(right, std::vector<int>(500, 1));
}

TEST(Pool, SharedPoolTakesTheSizeAsked) {
  EXPECT_EQ(shared_pool().size(), 1U);
  set_shared_pool_size(3);
  EXPECT_EQ(shared_pool().size(), 3U);
  set_shared_pool_size(1);
  EXPECT_EQ(shared_pool().size(), 1U);
}

}  // namespace
}  // namespace threads
