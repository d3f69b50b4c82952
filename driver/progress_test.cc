#include "driver/progress.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace driver {
namespace {

struct Row {
  std::uint64_t cases;
  std::uint64_t bytes;
  std::optional<std::uint64_t> total;
  double rate;
  std::string text;
};

TEST(ProgressText, TellsCasesTheirBytesAndTheRate) {
  const std::vector<Row> rows = {
      {0, 0, std::nullopt, 0, "prog: 0 cases answered (0 B), 0 B/s"},
      {1, 999, std::nullopt, 999, "prog: 1 case answered (999 B), 999 B/s"},
      {12, 1234567, 4000000, 617283.5, "prog: 12 cases answered (1.2 MB of 4.0 MB, 30%), 617.3 KB/s"},
      {7, 4000000, 4000000, 8e6, "prog: 7 cases answered (4.0 MB of 4.0 MB, 100%), 8.0 MB/s"},
      {3, 2500000000000, std::nullopt, 2.5e9, "prog: 3 cases answered (2.5 TB), 2.5 GB/s"},
      // A file that grew while it was read, and an empty one.
      {9, 5000, 1000, 5000, "prog: 9 cases answered (5.0 KB of 1.0 KB, 100%), 5.0 KB/s"},
      {0, 0, 0, 0, "prog: 0 cases answered (0 B of 0 B), 0 B/s"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(row.text, progress_text("prog", row.cases, row.bytes, row.total, row.rate));
}

// A run that answered fast and then stalls shows the stall once the
// window has passed, not an average that falls slowly.
TEST(RecentRate, FollowsTheLastSecondsOfTheRun) {
  RecentRate rate;
  EXPECT_EQ(0, rate.per_second());
  rate.add(0, 0);
  EXPECT_EQ(0, rate.per_second());
  rate.add(1, 1000);
  EXPECT_DOUBLE_EQ(1000, rate.per_second());
  for (unsigned quarter = 5; quarter <= 40; ++quarter) rate.add(quarter / 4.0, 1000 + 100 * (quarter - 4));
  // 3.0 s to 10.0 s: 100 bytes a quarter of a second over the last 5 s.
  EXPECT_DOUBLE_EQ(400, rate.per_second());
  for (unsigned quarter = 41; quarter <= 60; ++quarter) rate.add(quarter / 4.0, 4600);
  EXPECT_DOUBLE_EQ(0, rate.per_second());
  rate.add(15.5, 5600);
  EXPECT_DOUBLE_EQ(200, rate.per_second());
}

}  // namespace
}  // namespace driver
