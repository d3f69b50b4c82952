#include "commonseq/subsequence.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "commonseq/plain_table.h"

namespace commonseq {
namespace {

// One thread: the pairs here are answered by one thread's paths.
threads::Pool& one_thread() {
  static threads::Pool team(1);
  return team;
}

struct Pair {
  std::string first;
  std::string second;
  std::size_t length;
};

TEST(SubsequenceLength, GivesTheLengthOfEachPair) {
  const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!?";
  const Pair pairs[] = {
      {"abcde", "ace", 3},
      {"AbC", "abc", 1},
      {"", "xyz", 0},
      {"xyz", "", 0},
      {"", "", 0},
      {" #", "#", 1},
      {"ABCBDAB", "BDCABA", 4},
      {"a b\tc", "a\tb c", 3},
      {"\xff\x80z\x01", "z\x80\xff\x01", 2},
      {std::string(104, 'q'), std::string(104, 'q'), 104},
      {letters + letters, letters, 64},
      {"abcdefgh", "ijklmnop", 0},
      {std::string(300, 'a'), std::string(299, 'a') + "b", 299},
  };
  SubsequenceLength length(one_thread());
  for (const auto& pair : pairs) {
    EXPECT_EQ(pair.length, length(pair.first, pair.second)) << pair.first << " / " << pair.second;
    EXPECT_EQ(pair.length, length(pair.second, pair.first)) << pair.second << " / " << pair.first;
  }
}

// A workspace for the kernel of long rows of every level that this
// processor runs; levels it lacks are left out.
std::vector<SubsequenceLength> every_kernel() {
  std::vector<SubsequenceLength> lengths;
  for (numeric::CpuLevel level : numeric::runnable_cpu_levels())
    lengths.emplace_back(one_thread(), row_kernel_for(level));
  return lengths;
}

// The plain table's length, and the same from every kernel.
void expect_plain_length(std::vector<SubsequenceLength>& lengths, const std::string& first,
                         const std::string& second) {
  std::size_t expected = plain_table_length(first, second);
  for (std::size_t k = 0; k < lengths.size(); ++k) {
    ASSERT_EQ(expected, lengths[k](first, second))
        << numeric::cpu_level_name(numeric::runnable_cpu_levels()[k]) << ", sizes " << first.size() << " and "
        << second.size();
  }
}

std::string random_line(std::mt19937& random, std::size_t size, unsigned alphabet) {
  std::string line(size, '\0');
  for (char& byte : line) byte = static_cast<char>(255 - random() % alphabet);
  return line;
}

// One workspace per kernel serves every pair, as in a run, so a pair that
// leaves a mask behind spoils the next.
TEST(SubsequenceLength, AgreesWithThePlainTableOnRandomPairs) {
  std::mt19937 random(5);
  auto lengths = every_kernel();
  for (unsigned alphabet : {2U, 4U, 26U, 256U}) {
    for (int round = 0; round < 300; ++round) {
      std::string first = random_line(random, random() % 301, alphabet);
      std::string second = random_line(random, random() % 301, alphabet);
      ASSERT_NO_FATAL_FAILURE(expect_plain_length(lengths, first, second)) << "alphabet " << alphabet;
    }
  }
}

// Carries cross from one word of the row to the next, and the last word is
// full, one bit short or one bit over.
TEST(SubsequenceLength, AgreesWithThePlainTableAtWordBoundaries) {
  std::mt19937 random(7);
  auto lengths = every_kernel();
  for (std::size_t size : {63U, 64U, 65U, 127U, 128U, 129U, 191U, 192U, 193U, 511U, 512U, 513U, 3000U}) {
    for (unsigned alphabet : {2U, 26U}) {
      std::string first = random_line(random, size, alphabet);
      for (std::size_t other : {size - 1, size, size + 1, 2 * size + 5}) {
        std::string second = random_line(random, other, alphabet);
        ASSERT_NO_FATAL_FAILURE(expect_plain_length(lengths, first, second)) << "alphabet " << alphabet;
      }
    }
    std::string same = random_line(random, size, 256);
    // Every cell matches: a carry runs the whole row on each step.
    std::string all_a(size, 'a'), more_a(size + 7, 'a');
    for (auto& length : lengths) {
      EXPECT_EQ(size, length(same, same)) << size;
      EXPECT_EQ(size, length(all_a, more_a)) << size;
    }
  }
}

TEST(SubsequenceLength, SkipsBytesThatTheShorterLineLacks) {
  std::string shorter = std::string(100, 'x') + std::string(100, 'y');
  std::string longer = std::string(500, 'z') + "yx" + std::string(500, 'w') + std::string(120, 'y');
  for (auto& length : every_kernel()) {
    EXPECT_EQ(101U, length(shorter, longer));
    EXPECT_EQ(101U, length(longer, shorter));
  }
}

// A long line with short ones, one to a little over a word, on teams of
// every size: however long the other line, a short one is answered on one
// thread.
TEST(SubsequenceLength, AgreesWithThePlainTableForALongLineWithShortOnes) {
  std::mt19937 random(43);
  for (unsigned alphabet : {4U, 256U}) {
    const std::string longer = random_line(random, 20000, alphabet);
    std::vector<std::pair<std::string, std::size_t>> shorter;
    for (std::size_t bytes = 1; bytes <= 65; ++bytes) {
      std::string line = random_line(random, bytes, alphabet);
      shorter.emplace_back(line, plain_table_length(longer, line));
    }
    for (unsigned threads = 1; threads <= 4; ++threads) {
      threads::Pool team(threads);
      SubsequenceLength length(team);
      for (const auto& [line, expected] : shorter) {
        EXPECT_EQ(expected, length(longer, line)) << threads << " threads, " << line.size() << " bytes";
        EXPECT_EQ(expected, length(line, longer)) << threads << " threads, " << line.size() << " bytes";
      }
    }
  }
}

// Shorter lines just too short to be shared, and just long enough, with a
// line as long and one twice as long, on teams of several sizes:
// each pair gets the length it gets on one thread.
TEST(SubsequenceLength, SharesWideRowsWithTheLengthOfOneThread) {
  std::mt19937 random(31);
  SubsequenceLength alone(one_thread());
  for (unsigned threads = 2; threads <= 4; ++threads) {
    threads::Pool team(threads);
    SubsequenceLength length(team);
    const std::size_t least = threads * min_shared_row_bytes_per_thread;
    for (std::size_t bytes : {least - 1, least, least + 1}) {
      const std::string shorter = random_line(random, bytes, 4);
      for (std::size_t other : {bytes, 2 * bytes + 5}) {
        const std::string longer = random_line(random, other, 4);
        const std::size_t expected = alone(shorter, longer);
        EXPECT_EQ(expected, length(shorter, longer)) << threads << " threads, " << bytes << " and " << other;
        EXPECT_EQ(expected, length(longer, shorter)) << threads << " threads, " << other << " and " << bytes;
      }
    }
  }
}

}  // namespace
}  // namespace commonseq
