#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

namespace commonseq {

// How far the task of each block of a wavefront has advanced, so that the
// task of the block to its right can take the carries published so far.
class BlockProgress {
 public:
  explicit BlockProgress(std::size_t blocks) : counters_(blocks) {}

  // Everything the block's task wrote before is seen by whoever waits for
  // these steps.
  void publish(std::size_t block, std::size_t steps);
  // Waits until the block has published `steps` steps; false when the
  // wavefront was given up instead.
  bool wait_for(std::size_t block, std::size_t steps) const;
  // Ends the waits of the block's right neighbour, and through it those of
  // every block further right: the block's task failed or gave up, and
  // will publish nothing more.
  void give_up(std::size_t block);

 private:
  // One cache line each: the task that publishes and the one that waits
  // share no line with other pairs.
  struct alignas(64) Counter {
    std::atomic<std::size_t> steps{0};
  };
  std::vector<Counter> counters_;
  std::atomic<bool> given_up_{false};
};

}  // namespace commonseq
