#include "commonseq/subsequence.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "commonseq/plain_table.h"
#include "numeric/isqrt.h"

namespace commonseq {
namespace {

// One thread: the pairs here are answered by one thread's paths.
numeric::Team& one_thread() {
  static numeric::Team team(1);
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

// A pair just long enough to be shared gets, on teams of every size, the
// length it gets on one thread.
TEST(SubsequenceLength, SharesLongPairsWithTheLengthOfOneThread) {
  std::mt19937 random(31);
  const std::size_t side = numeric::isqrt64_ceil(min_shared_cells);
  const std::string first = random_line(random, side + 100, 4), second = random_line(random, side, 4);
  const std::size_t expected = SubsequenceLength(one_thread())(first, second);
  for (unsigned threads = 2; threads <= 5; ++threads) {
    numeric::Team team(threads);
    SubsequenceLength length(team);
    EXPECT_EQ(expected, length(first, second)) << threads << " threads";
    EXPECT_EQ(expected, length(second, first)) << threads << " threads";
  }
}

}  // namespace
}  // namespace commonseq
