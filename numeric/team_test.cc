/*
 * Tests Team for sizes 1 to 5 with 0 to 1000 tasks. It also covers stealing between stretches,
 * rethrowing after a failed task, nested and concurrent runs, and resizing the shared team.
 */
#include "numeric/team.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <stdexcept>
#include <thread>
#include <vector>

namespace numeric {
namespace {

TEST(NumericTeam, RunsEveryTaskOnceForEverySize) {
  for (unsigned size = 1; size <= 5; ++size) {
    Team team(size);
    for (std::size_t tasks : {0U, 1U, 2U, 3U, 7U, 64U, 1000U}) {
      std::vector<int> calls(tasks, 0);
      // Three rounds reuse the team's threads and reset the stretches each time, so each task must
      // be counted exactly three times.
      for (int round = 0; round < 3; ++round) team.run(tasks, [&](std::size_t i) { ++calls[i]; });
      for (std::size_t i = 0; i < tasks; ++i) ASSERT_EQ(calls[i], 3) << size << " threads, task " << i;
    }
  }
}

TEST(NumericTeam, AFreeThreadTakesTheTasksOfABusyOne) {
  // The caller's first task waits for every other task, so the helper
  // must take the rest of the caller's stretch as well as its own.
  Team team(2);
  std::atomic<int> done{0};
  // The caller's stretch is 0–5 and the helper's is 5–10. While task 0 spins, the helper must
  // finish 5–9 and then take 1–4.
  team.run(10, [&](std::size_t i) {
    if (i == 0) {
      while (done.load() != 9) std::this_thread::yield();
    } else {
      ++done;
    }
  });
  EXPECT_EQ(done.load(), 9);
}

TEST(NumericTeam, RethrowsAfterEveryOtherTaskEnded) {
  Team team(3);
  std::atomic<int> ended{0};
  auto body = [&](std::size_t i) {
    if (i == 5) throw std::runtime_error("task 5");
    ++ended;
  };
  EXPECT_THROW(team.run(40, body), std::runtime_error);
  // All 39 other tasks ran, so a throw does not cancel the rest of the run.
  EXPECT_EQ(ended.load(), 39);
  // and the team still works
  std::atomic<int> again{0};
  team.run(10, [&](std::size_t) { ++again; });
  EXPECT_EQ(again.load(), 10);
}

TEST(NumericTeam, RunsNestedAndConcurrentRunsToTheEnd) {
  Team team(2);
  std::vector<std::vector<int>> calls(8, std::vector<int>(8, 0));
  // Each inner run finds running_ held and runs alone on whichever thread took task i.
  team.run(8, [&](std::size_t i) { team.run(8, [&](std::size_t j) { ++calls[i][j]; }); });
  for (const auto& row : calls) EXPECT_EQ(row, std::vector<int>(8, 1));

  std::vector<int> left(500, 0), right(500, 0);
  // Of two simultaneous runs, one takes the team and the other runs alone, and both finish.
  std::thread other([&] { team.run(left.size(), [&](std::size_t i) { ++left[i]; }); });
  team.run(right.size(), [&](std::size_t i) { ++right[i]; });
  other.join();
  EXPECT_EQ(left, std::vector<int>(500, 1));
  EXPECT_EQ(right, std::vector<int>(500, 1));
}

TEST(NumericTeam, SharedTeamTakesTheSizeAsked) {
  // No earlier test may have resized the shared team.
  EXPECT_EQ(shared_team().size(), 1U);
  set_shared_team_size(3);
  EXPECT_EQ(shared_team().size(), 3U);
  set_shared_team_size(1);
  EXPECT_EQ(shared_team().size(), 1U);
}

}  // namespace
}  // namespace numeric
