/*
 * Drives compare_pairs through testkit's in-memory runner and checks the bytes it writes against
 * case lines built by case_line. The table of recorded runs is replayed at three chunk sizes, so
 * the answers must not depend on how the input is chunked. Other tests cover carriage-return line
 * ends, lines longer than the chunk, and the InputError raised for a first line without a partner.
 */
#include "commonseq/loop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "testkit/run_in_memory.h"

namespace commonseq {
namespace {

using namespace std::string_literals;

// Any InputError fails the calling test; the output is returned either way.
std::string compare_text(std::string_view input, std::size_t chunk = 1 << 20) {
  testkit::MemoryRun run = testkit::run_in_memory(compare_pairs, input, chunk);
  EXPECT_FALSE(run.error) << input;
  return run.out;
}

std::string case_line(int number, int length) {
  return "Case #" + std::to_string(number) + ": you can visit at most " + std::to_string(length) +
         " cities.\n";
}

struct Recorded {
  std::string input;
  std::string output;
};

TEST(ComparePairs, AnswersEachPairInOrder) {
  // In " #\n#\n#\n" only a leading '#' ends the run: " #" pairs with "#" for length 1, and the
  // third line then ends it.
  const Recorded runs[] = {
      {"abcde\nace\nAbC\nabc\n\nxyz\n#\n", case_line(1, 3) + case_line(2, 1) + case_line(3, 0)},
      {"#\nabc\nabc\n", ""},
      {"#tail\nabc\nabc\n", ""},
      {" #\n#\n#\n", case_line(1, 1)},
      {"ab\n#ab\nab\nab\n#\n", case_line(1, 2) + case_line(2, 2)},
      {"\n\n\nx\nx\n\n", case_line(1, 0) + case_line(2, 0) + case_line(3, 0)},
      {"abc\nabc", case_line(1, 3)},
      {"abc\nabc\n#\nunpaired\n", case_line(1, 3)},
      // A zero byte ends the text; the rest of its line is read and ignored.
      {"ab\0cd\nabcd\n\0#\nx\n"s, case_line(1, 2) + case_line(2, 0)},
      // One carriage return before the newline is dropped; any other counts.
      {"abc\r\nabc\r\n", case_line(1, 3)},
      {"a\rb\nab\r\r\n", case_line(1, 2)},
      {"\r\r\n\r\r\n", case_line(1, 1)},
      {"\r\r\n\r", case_line(1, 1)},
      {"#\r\nx\nx\n", ""},
  };
  for (const auto& run : runs) {
    for (std::size_t chunk : {1U, 3U, 1U << 20})
      EXPECT_EQ(run.output, compare_text(run.input, chunk)) << run.input;
  }
}

TEST(ComparePairs, GivesCarriageReturnLinesTheAnswersOfNewlineLines) {
  std::string lf, crlf;
  for (int i = 0; i < 50; ++i) {
    // Line lengths run 0, 7, 14 and wrap at 150, each followed by an x.
    std::string line(static_cast<std::size_t>(i * 7 % 150), static_cast<char>('a' + i % 3));
    lf += line + "x\n";
    crlf += line + "x\r\n";
  }
  EXPECT_EQ(compare_text(lf), compare_text(crlf));
}

TEST(ComparePairs, ComparesLinesLongerThanAnyBuffer) {
  std::string line(30000, 'a');
  line[10000] = 'b';
  std::string other = line;
  other[20000] = 'c';
  // Both lines share the b at 10000 and differ only at 20000, so 29999; the 4096 chunk is far
  // shorter than a line.
  EXPECT_EQ(case_line(1, 29999), compare_text(line + "\n" + other + "\n", 4096));
}

TEST(ComparePairs, NamesTheLineThatHasNoPartner) {
  struct Unpaired {
    std::string input;
    std::int64_t line;
  };
  // An empty last line still counts as an unpaired first line, as in a\nb\n\n.
  const Unpaired inputs[] = {{"a", 1},       {"a\n", 1},      {"a\nb\nc\n", 3},
                             {"a\nb\nc", 3}, {"a\nb\n\n", 3}, {"a\r\nb\r\n\r\n", 3}};
  for (const auto& input : inputs) {
    testkit::MemoryRun run = testkit::run_in_memory(compare_pairs, input.input);
    ASSERT_TRUE(run.error) << input.input;
    EXPECT_EQ(input.line, run.error->where.line) << input.input;
    EXPECT_EQ(
        "expected a second line to pair with line " + std::to_string(input.line) + ", found end of input",
        run.error->message);
  }
}

}  // namespace
}  // namespace commonseq
