#include "runmedian/loop.h"

#include <gtest/gtest.h>

#include <string>

#include "e2e/loop_runs.h"

namespace runmedian {
namespace {

TEST(WriteMedians, WritesAMedianAfterEachNumber) {
  e2e::expect_runs(write_medians, {
                                      {"", ""},
                                      {" \n\t\r\n", ""},
                                      {"1 3 2 4 5\n", "1\n2\n2\n2\n3\n"},
                                      {"2.6\n2.6\n-1\n", "3\n2\n3\n"},
                                      {"7", "7\n"},
                                      {"2.6", "3\n"},
                                      {"2.5", "2\n"},
                                      {"3.5", "4\n"},
                                      {"-1 -2", "-1\n-2\n"},
                                      {"3\r\n1\r\n2\r\n", "3\n2\n2\n"},
                                      {"-0.4 -0.0 0", "-0\n-1\n-0\n"},
                                      {"-0 0 -0", "-0\n0\n0\n"},
                                  });
}

TEST(WriteMedians, WritesEveryDigitOfAHugeMedian) {
  std::string huge = "1" + std::string(22, '0');
  EXPECT_EQ(huge + "\n" + huge + "\n", e2e::answers(write_medians, "1e22 1e22"));
  EXPECT_EQ("-" + huge + "\n", e2e::answers(write_medians, "-1e22"));
}

TEST(WriteMedians, RejectsWhatIsNotAFiniteNumberAfterTheEarlierMedians) {
  e2e::expect_runs(write_medians, {
                                      {"1.5abc", "2\n", 1, "expected a finite number, found \"abc\""},
                                      {"1\n2\nx", "1\n1\n", 3, "expected a finite number, found \"x\""},
                                      {"1 inf", "1\n", 1, "expected a finite number, found \"inf\""},
                                      {"NaN", "", 1, "expected a finite number, found \"NaN\""},
                                      {"4\n-1e309", "4\n", 2, "expected a finite number, found \"-1e309\""},
                                      {"+-1", "", 1, "expected a finite number, found \"+-1\""},
                                  });
}

}  // namespace
}  // namespace runmedian
