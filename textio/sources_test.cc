#include "textio/sources.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#ifndef _WIN32
// mkfifo: named pipes as POSIX makes them.
#include <sys/stat.h>
#endif

#include "textio/input.h"

namespace textio {
namespace {

// Input files in a folder of their own, removed at the end.
class Files {
 public:
  explicit Files(const std::vector<std::string>& texts) {
    folder_ = std::filesystem::temp_directory_path() / ("sources." + std::to_string(std::random_device()()));
    std::filesystem::create_directory(folder_);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      names_.push_back((folder_ / std::to_string(i)).string());
      std::ofstream(names_.back(), std::ios::binary) << texts[i];
    }
  }
  ~Files() { std::filesystem::remove_all(folder_); }
  Files(const Files&) = delete;
  Files& operator=(const Files&) = delete;

  const std::vector<std::string>& names() const { return names_; }

 private:
  std::filesystem::path folder_;
  std::vector<std::string> names_;
};

struct Token {
  std::string text;
  std::int64_t line;
  std::size_t source;
  bool operator==(const Token&) const = default;
};

std::vector<Token> tokens(Input& in) {
  std::vector<Token> read;
  while (in.start_token()) {
    std::string_view token = in.token_prefix(100);
    Location where = in.token_location();
    read.push_back({std::string(token), where.line, where.source});
    in.advance(in.cursor() + token.size());
  }
  return read;
}

// Lines count within each file, and a token that runs from one file into
// the next is where it begins, whatever the buffer holds at a time.
TEST(Sources, PlaceEachTokenInItsFileAndLine) {
  Files files({"a\nb", "c\nd\n", "", "e f"});
  for (std::size_t buffer = 1; buffer <= 8; ++buffer) {
    Sources sources(files.names());
    Input in(sources, nullptr, buffer);
    std::vector<Token> expected = {{"a", 1, 0}, {"bc", 2, 0}, {"d", 2, 1}, {"e", 1, 3}, {"f", 1, 3}};
    EXPECT_EQ(expected, tokens(in)) << buffer;
    EXPECT_EQ(1, in.end_location().line);
    EXPECT_EQ(3U, in.end_location().source);
  }
}

// The input ends in the last file that held a byte.
TEST(Sources, EndWhereTheLastByteWas) {
  Files files({"x\ny\n", "", ""});
  Sources sources(files.names());
  Input in(sources, nullptr);
  tokens(in);
  EXPECT_EQ(2, in.end_location().line);
  EXPECT_EQ(0U, in.end_location().source);
}

TEST(Sources, JoinALineThatRunsIntoTheNextFile) {
  Files files({"ab", "cd\nef\n"});
  for (std::size_t buffer = 1; buffer <= 4; ++buffer) {
    Sources sources(files.names());
    Input in(sources, nullptr, buffer);
    EXPECT_EQ(0U, in.location().source);
    EXPECT_EQ("abcd", in.read_line());
    Location second = in.location();
    EXPECT_EQ("ef", in.read_line());
    EXPECT_EQ(2, second.line) << buffer;
    EXPECT_EQ(1U, second.source) << buffer;
  }
}

// A file that cannot be opened ends the stream where it begins; the file
// after it is not opened.
TEST(Sources, EndAtAFileThatCannotBeOpened) {
  Files files({"1 2", "3"});
  Sources sources({files.names()[0], files.names()[0] + ".missing", files.names()[1]});
  Input in(sources, nullptr);
  EXPECT_EQ(2U, tokens(in).size());
  ASSERT_TRUE(sources.failure());
  EXPECT_EQ(files.names()[0] + ".missing", sources.failure()->name);
  EXPECT_EQ(ENOENT, sources.failure()->error);
}

TEST(Sources, KnowTheirSizeOnlyWhenEveryOneIsARegularFile) {
  Files files({"abc", "defgh"});
  EXPECT_EQ(8U, Sources(files.names()).total_size());
  EXPECT_FALSE(Sources({files.names()[0], "/dev/null"}).total_size());
  EXPECT_FALSE(Sources({files.names()[0], files.names()[0] + ".missing"}).total_size());
}

// At the end of a file, the next read goes on to the next input: it waits
// where opening a named pipe waits for a writer, and not past empty files
// or a file that cannot be opened.
#ifndef _WIN32
TEST(Sources, SayANamedPipeAfterAFileMayWait) {
  Files files({"1 2\n", "", "3\n"});
  std::string fifo = files.names()[0] + ".fifo";
  ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
  struct Row {
    std::vector<std::string> names;
    bool waits_after_first;
  };
  std::vector<Row> rows = {
      {{files.names()[0], fifo}, true},
      {{files.names()[0], files.names()[1], fifo}, true},
      {{files.names()[0], files.names()[1], files.names()[2], fifo}, false},
      {{files.names()[0], fifo + ".missing", fifo}, false},
      {{files.names()[0]}, false},
  };
  for (const Row& row : rows) {
    Sources sources(row.names);
    char bytes[64];
    EXPECT_FALSE(sources.would_block());
    EXPECT_EQ(4U, sources.read(bytes, sizeof bytes));
    EXPECT_EQ(row.waits_after_first, sources.would_block()) << row.names.size();
  }
  std::filesystem::remove(fifo);
}
#endif

}  // namespace
}  // namespace textio
