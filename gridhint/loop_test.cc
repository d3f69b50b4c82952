#include "gridhint/loop.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "gridhint/simple_count.h"
#include "testkit/run_in_memory.h"

namespace gridhint {
namespace {

testkit::MemoryRun annotate_text(std::string_view input, std::size_t chunk = 1 << 20) {
  return testkit::run_in_memory(annotate_fields, input, chunk);
}

TEST(AnnotateFields, StreamsAFieldMuchWiderAndTallerThanAWindow) {
  std::mt19937 random(3);
  std::vector<std::string> field(300, std::string(257, '.'));
  std::string input = "300 257\n";
  for (auto& row : field) {
    for (char& cell : row) cell = random() % 5 == 0 ? '*' : '.';
    input += row + "\n";
  }
  std::string expected = "Field #1:\n";
  for (const auto& row : count_simply(field)) expected += row + "\n";
  for (std::size_t chunk : {1U, 100U, 1U << 20})
    EXPECT_EQ(expected, annotate_text(input + "0 0\n", chunk).out) << chunk;
}

TEST(AnnotateFields, NamesTheFieldThatEndsEarly) {
  testkit::MemoryRun run = annotate_text("1 1\n*\n2 3\n*.\n.\n");
  EXPECT_EQ("Field #1:\n*\n\nField #2:\n", run.out);
  ASSERT_TRUE(run.error);
  EXPECT_EQ(5, run.error->where.line);
  EXPECT_EQ("expected cell 4 of field #2 (6 in all), found end of input", run.error->message);
}

}  // namespace
}  // namespace gridhint
