#include "runmedian/loop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "e2e/process.h"
#include "textio/run_in_memory.h"

namespace runmedian {
namespace {

std::string medians(std::string_view input, std::size_t chunk = 1 << 20) {
  textio::MemoryRun run = textio::run_in_memory(write_medians, input, chunk);
  EXPECT_FALSE(run.error) << input;
  return run.out;
}

TEST(WriteMedians, WritesAMedianAfterEachNumber) {
  struct Row {
    const char* input;
    const char* output;
  };
  for (Row row : std::initializer_list<Row>{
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
       }) {
    EXPECT_EQ(row.output, medians(row.input)) << row.input;
    EXPECT_EQ(row.output, medians(row.input, 1)) << row.input;
  }
}

TEST(WriteMedians, WritesEveryDigitOfAHugeMedian) {
  std::string huge = "1" + std::string(22, '0');
  EXPECT_EQ(huge + "\n" + huge + "\n", medians("1e22 1e22"));
  EXPECT_EQ("-" + huge + "\n", medians("-1e22"));
}

TEST(WriteMedians, RejectsWhatIsNotAFiniteNumberAfterTheEarlierMedians) {
  struct Row {
    const char* input;
    const char* output;
    long line;
    const char* message;
  };
  for (Row row : std::initializer_list<Row>{
           {"1.5abc", "2\n", 1, "expected number, found \"abc\""},
           {"1\n2\nx", "1\n1\n", 3, "expected number, found \"x\""},
           {"1 inf", "1\n", 1, "expected a finite number, found \"inf\""},
           {"NaN", "", 1, "expected a finite number, found \"NaN\""},
           {"4\n-1e309", "4\n", 2, "number out of range: \"-1e309\""},
           {"+-1", "", 1, "expected number, found \"+-1\""},
       }) {
    textio::MemoryRun run = textio::run_in_memory(write_medians, row.input);
    EXPECT_EQ(row.output, run.out) << row.input;
    ASSERT_TRUE(run.error) << row.input;
    EXPECT_EQ(row.line, run.error->line) << row.input;
    EXPECT_EQ(row.message, run.error->message) << row.input;
  }
}

TEST(WriteMedians, WritesEachMedianBeforeTheNextNumberArrives) {
  e2e::Session session(e2e::program_path("runmedian"));
  session.send("1\n");
  EXPECT_EQ("1\n", session.receive(2, std::chrono::seconds(10)));
  session.send("4\n");
  EXPECT_EQ("1\n2\n", session.receive(4, std::chrono::seconds(10)));
  EXPECT_EQ(0, session.finish());
}

}  // namespace
}  // namespace runmedian
