#include "driver/progress.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace driver {
namespace {

struct Row {
  std::uint64_t bytes;
  std::optional<std::uint64_t> total;
  double seconds;
  std::uint64_t cases;
  std::string text;
};

TEST(ProgressText, TellsBytesRateAndCases) {
  const std::vector<Row> rows = {
      {0, std::nullopt, 1.0, 0, "prog: 0 B read, 0 B/s, 0 cases answered"},
      {999, std::nullopt, 1.0, 1, "prog: 999 B read, 999 B/s, 1 case answered"},
      {1234567, 4000000, 2.0, 12, "prog: 1.2 MB of 4.0 MB read (30%), 617.3 KB/s, 12 cases answered"},
      {4000000, 4000000, 0.5, 7, "prog: 4.0 MB of 4.0 MB read (100%), 8.0 MB/s, 7 cases answered"},
      {2500000000000, std::nullopt, 1000.0, 3, "prog: 2.5 TB read, 2.5 GB/s, 3 cases answered"},
      // A file that grew while it was read, and an empty one.
      {5000, 1000, 1.0, 0, "prog: 5.0 KB of 1.0 KB read (100%), 5.0 KB/s, 0 cases answered"},
      {0, 0, 1.0, 0, "prog: 0 B of 0 B read, 0 B/s, 0 cases answered"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(row.text, progress_text("prog", row.bytes, row.total, row.seconds, row.cases));
}

}  // namespace
}  // namespace driver
