#include "commonseq/block_progress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace commonseq {
namespace {

// The waits last long enough for the waiting thread to stop spinning and
// sleep, so both ways of waiting are woken.
TEST(BlockProgress, WakesAWaitWhenTheStepsArePublished) {
  BlockProgress progress(2);
  int carried = 0;
  std::thread left([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    carried = 7;
    progress.publish(0, 100);
  });
  EXPECT_TRUE(progress.wait_for(0, 100));
  EXPECT_EQ(carried, 7);
  left.join();
  EXPECT_TRUE(progress.wait_for(0, 50));
}

// A block whose task failed ends the wait of the block to its right, and
// that block, giving up in turn, ends the wait of the next.
TEST(BlockProgress, EndsTheWaitsRightOfABlockThatGaveUp) {
  BlockProgress progress(3);
  bool second_waited = true;
  std::thread second([&] {
    second_waited = progress.wait_for(0, 100);
    progress.give_up(1);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  progress.publish(0, 50);
  progress.give_up(0);
  EXPECT_FALSE(progress.wait_for(1, 100));
  second.join();
  EXPECT_FALSE(second_waited);
}

}  // namespace
}  // namespace commonseq
