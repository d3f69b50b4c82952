#include "textio/input.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "textio/characters.h"
#include "textio/output.h"
#include "textio/sources.h"

namespace textio {
namespace {

using namespace std::literals;

// Small chunks make every line and token straddle refills.
const std::size_t chunk_sizes[] = {1, 2, 3, 5, 64, 1 << 20};

std::vector<std::string> lines_of(Input& in) {
  std::vector<std::string> lines;
  while (auto line = in.read_line()) lines.emplace_back(*line);
  return lines;
}

TEST(Input, ReadsLinesAsCStringFunctionsSeeThem) {
  struct Row {
    std::string text;
    std::vector<std::string> lines;
  };
  const std::string long_line(Input::default_buffer_size + 100, 'x');  // longer than the first buffer
  const Row rows[] = {
      {"", {}},
      {"\n", {""}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\nb", {"a", "b"}},
      {"a\n\nb\n\n", {"a", "", "b", ""}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"\r\n", {""}},
      {"a\r\r\n", {"a\r"}},
      {"a\rb\n", {"a\rb"}},
      {"a\r", {"a\r"}},
      {"a\r\nb\r", {"a", "b\r"}},
      {"a\0b\nc"s, {"a", "c"}},
      {"\0\n\0"s, {"", ""}},
      {"a\0\r\n"s, {"a"}},
      {"a\r\0\n"s, {"a\r"}},
      {"a\0b\0c\nd\0"s, {"a", "d"}},
      {"a\0\n\nb"s, {"a", "", "b"}},
      {long_line + "\nshort", {long_line, "short"}},
      {long_line + "\r\n", {long_line}},
  };
  for (const Row& row : rows) {
    for (std::size_t chunk : chunk_sizes) {
      Input in(row.text, chunk);
      EXPECT_EQ(row.lines, lines_of(in)) << row.text.substr(0, 20) << " in chunks of " << chunk;
    }
  }
}

TEST(Input, CountsLinesAndEndsOnTheLastOne) {
  struct Row {
    std::string text;
    std::vector<std::int64_t> lines;  // of each non-whitespace byte
    std::int64_t end_line;
  };
  const Row rows[] = {
      {"", {}, 1},           {"a", {1}, 1},
      {"a\n", {1}, 1},       {"a\n\n", {1}, 2},
      {"a\nb", {1, 2}, 2},   {"a\nb\n", {1, 2}, 2},
      {"\n\n\n", {}, 3},     {"a\nb c\r\n\n  d\v\fe", {1, 2, 2, 4, 4}, 4},
      {"a\rb\r", {1, 1}, 1}, {"\n\na\0b\n"s, {3, 3, 3}, 3},
  };
  for (const Row& row : rows) {
    for (std::size_t chunk : chunk_sizes) {
      Input in(row.text, chunk);
      std::vector<std::int64_t> lines;
      while (!in.read_run(1).empty()) lines.push_back(in.line());
      EXPECT_EQ(row.lines, lines) << row.text << " in chunks of " << chunk;
      EXPECT_EQ(row.end_line, in.end_location().line) << row.text << " in chunks of " << chunk;
      EXPECT_EQ(-1, in.peek());
    }
  }
}

TEST(Input, CountsTheLinesItReads) {
  for (std::size_t chunk : chunk_sizes) {
    Input in("a\n\r\nb\0c\nd"sv, chunk);
    for (std::int64_t line = 1; line <= 4; ++line) {
      EXPECT_EQ(line, in.line()) << chunk;
      ASSERT_TRUE(in.read_line());
    }
    EXPECT_EQ(4, in.end_location().line) << chunk;
    EXPECT_FALSE(in.read_line());
  }
}

// A piece far into a huge input starts on a line past what 32 bits hold.
TEST(Input, CountsLinesPast32Bits) {
  constexpr std::int64_t start = (std::int64_t{1} << 32) - 1;
  HeldInput held{{Segment{"a\nb\n\nc", 0, false}}, Location{start, 0}, 0};
  Input in(held, nullptr, nullptr);
  std::vector<std::int64_t> lines;
  while (!in.read_run(1).empty()) lines.push_back(in.line());
  EXPECT_EQ((std::vector<std::int64_t>{start, start + 1, start + 3}), lines);
  EXPECT_EQ(start + 3, in.end_location().line);
}

bool has_space(std::string_view run) {
  for (char c : run) {
    if (is_space(c)) return true;
  }
  return false;
}

TEST(Input, ReadsRunsOfBufferedNonWhitespace) {
  struct Row {
    std::string_view text;
    std::size_t most;
    std::vector<std::string> runs;  // when the whole text is buffered
  };
  const Row rows[] = {
      {"", 4, {}},
      {" \n\t", 4, {}},
      {"ab  cdef\tg", 3, {"ab", "cde", "f", "g"}},
      {"\v\fabcdefghij\r\n", 100, {"abcdefghij"}},
      {"\xff\x80\0 x"sv, 2, {"\xff\x80", "\0"s, "x"}},
      {"a1 b2 c3", 1, {"a", "1", "b", "2", "c", "3"}},
  };
  for (const Row& row : rows) {
    std::string expected_bytes;
    for (const std::string& run : row.runs) expected_bytes += run;
    for (std::size_t chunk : chunk_sizes) {
      Input in(row.text, chunk);
      std::vector<std::string> runs;
      std::string bytes;
      for (std::string_view run; !(run = in.read_run(row.most)).empty();) {
        EXPECT_LE(run.size(), row.most);
        EXPECT_FALSE(has_space(run));
        runs.emplace_back(run);
        bytes += run;
      }
      // A run ends where the buffered bytes end, so only their bytes agree.
      EXPECT_EQ(expected_bytes, bytes) << row.text << " in chunks of " << chunk;
      if (chunk >= row.text.size()) {
        EXPECT_EQ(row.runs, runs) << row.text;
      }
    }
  }
}

TEST(Input, KeepsHeldBytesWhileTheNextTokenIsRead) {
  // The second token is far longer than the first buffer, so it grows it
  // while the first is held, and small chunks refill it at every byte.
  const std::string first = "123", second(Input::default_buffer_size * 3, '7');
  const std::string text = " " + first + "\n" + second + " 9";
  for (std::size_t chunk : chunk_sizes) {
    Input in(text, chunk);
    ASSERT_TRUE(in.start_token());
    std::string_view a = in.token_prefix(first.size() + 1);
    in.advance(in.cursor() + a.size());
    in.hold(a.data());
    ASSERT_TRUE(in.start_token());
    std::string_view b = in.token_prefix(second.size() + 1);
    EXPECT_EQ(b, second) << chunk;
    EXPECT_EQ(std::string_view(in.held(), first.size()), first) << chunk;
    in.release();
  }
}

TEST(Input, PeeksWithoutSkippingOrConsuming) {
  for (std::size_t chunk : chunk_sizes) {
    Input in(" \xff\0x"sv, chunk);
    EXPECT_EQ(' ', in.peek());
    EXPECT_EQ(' ', in.peek());
    EXPECT_EQ("\xff", in.read_run(1));
    EXPECT_EQ(0, in.peek());
    EXPECT_EQ("\0"sv, in.read_run(1));
    EXPECT_EQ('x', in.peek());
    EXPECT_EQ("x", in.read_run(1));
    EXPECT_EQ(-1, in.peek());
  }
  Input empty("");
  EXPECT_EQ(-1, empty.peek());
}

// Writes a line to the tied output each time it is asked, noting how far
// the input had been consumed and what the output had received by then.
class Marker final : public PendingAnswers {
 public:
  Marker(const Input& in, Output& out, const std::string& sink) : in_(in), out_(out), sink_(sink) {}
  void write_pending() override {
    calls.push_back({in_.consumed(), sink_.size()});
    out_.write("pending\n");
  }
  struct Call {
    std::uint64_t consumed;
    std::size_t written;
    bool operator==(const Call&) const = default;
  };
  std::vector<Call> calls;

 private:
  const Input& in_;
  Output& out_;
  const std::string& sink_;
};

// Before each read that the sources say may wait, and only then, the
// pending answers are written, and flushed with the tied output before the
// read begins.
TEST(Input, WritesPendingAnswersBeforeAReadThatMayWait) {
  for (std::size_t stall_every : {1U, 3U}) {
    std::string sink;
    Sources sources("abcdefghij", 2, stall_every);
    Output out(sink, 64);
    Input in(sources, &out);
    Marker marker(in, out, sink);
    in.tie_pending(&marker);
    while (!in.read_run(1).empty()) {
    }
    // Six reads: five of two bytes, then the one that meets the end.
    std::vector<Marker::Call> expected;
    for (std::uint64_t read = stall_every; read <= 6; read += stall_every)
      expected.push_back({2 * (read - 1), 8 * expected.size()});
    EXPECT_EQ(expected, marker.calls) << stall_every;
    EXPECT_EQ(8 * expected.size(), in.output_before_end()) << stall_every;
  }
}

}  // namespace
}  // namespace textio
