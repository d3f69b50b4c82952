#include "textio/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace textio {
namespace {

// Every chunk size from one byte up makes tokens and lines straddle refills.
const std::size_t chunk_sizes[] = {1, 2, 3, 5, 64, 1 << 20};

std::vector<std::string> tokens_of(Input& in) {
  std::vector<std::string> tokens;
  while (in.skip_space()) {
    std::string_view token = in.peek_token();
    tokens.emplace_back(token);
    in.consume(token.size());
  }
  return tokens;
}

std::vector<std::string> lines_of(Input& in) {
  std::vector<std::string> lines;
  while (auto line = in.read_line()) lines.emplace_back(*line);
  return lines;
}

TEST(Input, SplitsTokensOnTheSixWhitespaceBytes) {
  for (std::size_t chunk : chunk_sizes) {
    Input in(" a\tbb\n\vccc\f\rdddd  eeeee-long-token-here \n", chunk);
    EXPECT_EQ((std::vector<std::string>{"a", "bb", "ccc", "dddd", "eeeee-long-token-here"}), tokens_of(in))
        << chunk;
  }
}

TEST(Input, ReadsATokenLargerThanItsBuffer) {
  std::string token(100000, 'x');
  std::string text = " " + token + " y";
  Input in(text, 7);
  EXPECT_EQ((std::vector<std::string>{token, "y"}), tokens_of(in));
}

TEST(Input, ReadsLinesWithoutTheirNewline) {
  struct Row {
    const char* text;
    std::vector<std::string> lines;
  };
  const Row rows[] = {
      {"", {}},
      {"\n", {""}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\nb", {"a", "b"}},
      {"a\n\nb\n\n", {"a", "", "b", ""}},
      {"a\r\nb\r\n", {"a\r", "b\r"}},
      {"a line longer than some buffers\nand another", {"a line longer than some buffers", "and another"}},
  };
  for (const Row& row : rows) {
    for (std::size_t chunk : chunk_sizes) {
      Input in(row.text, chunk);
      EXPECT_EQ(row.lines, lines_of(in)) << row.text << " in chunks of " << chunk;
    }
  }
}

TEST(Input, KeepsZeroBytesInLines) {
  Input in(std::string_view("a\0b\nc", 5));
  EXPECT_EQ(std::string_view("a\0b", 3), in.read_line());
}

TEST(Input, CountsLinesOfTokens) {
  Input in("a\nb c\r\n\n  d", 2);
  std::vector<long> lines;
  while (in.skip_space()) {
    lines.push_back(in.line());
    in.consume(in.peek_token().size());
  }
  EXPECT_EQ((std::vector<long>{1, 2, 2, 4}), lines);
}

TEST(Input, EndsOnTheLastLineOfText) {
  struct Row {
    const char* text;
    long end_line;
  };
  const Row rows[] = {{"", 1}, {"a", 1}, {"a\n", 1}, {"a\n\n", 2}, {"a\nb", 2}, {"a\nb\n", 2}, {"\n\n\n", 3}};
  for (const Row& row : rows) {
    Input in(row.text, 1);
    while (in.skip_space()) in.consume(in.peek_token().size());
    EXPECT_EQ(row.end_line, in.end_line()) << row.text;
  }
}

TEST(Input, GivesNonWhitespaceBytesOneAtATime) {
  Input in(" *\n.\x80 \xff", 1);
  std::string bytes;
  for (int byte; (byte = in.next_nonspace()) >= 0;) bytes += static_cast<char>(byte);
  EXPECT_EQ("*.\x80\xff", bytes);
  EXPECT_EQ(-1, in.peek());
}

}  // namespace
}  // namespace textio
