#include "commonseq/wavefront.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "commonseq/plain_table.h"

namespace commonseq {
namespace {

struct Pair {
  std::string row_line;
  std::string step_line;
  std::size_t length;  // by the plain table
};

std::string random_line(std::mt19937& random, std::size_t size, unsigned alphabet) {
  std::string line(size, '\0');
  for (char& byte : line) byte = static_cast<char>(255 - random() % alphabet);
  return line;
}

// Rows one bit short of a whole number of blocks, a whole number, and one
// bit over, for one to three blocks of `block_bits`; steps around the
// chunk's size.
std::vector<Pair> pairs_around(std::size_t block_bits, std::size_t chunk_steps) {
  std::mt19937 random(29);
  std::vector<Pair> pairs;
  for (unsigned alphabet : {2U, 26U, 256U}) {
    for (std::size_t blocks : {1U, 2U, 3U}) {
      for (std::size_t row_bits : {blocks * block_bits - 1, blocks * block_bits, blocks * block_bits + 1}) {
        for (std::size_t steps :
             std::initializer_list<std::size_t>{1, chunk_steps, chunk_steps + 1, 5 * chunk_steps + 3}) {
          Pair pair{random_line(random, row_bits, alphabet), random_line(random, steps, alphabet), 0};
          pair.length = plain_table_length(pair.row_line, pair.step_line);
          pairs.push_back(std::move(pair));
        }
      }
    }
  }
  return pairs;
}

// Rows of one byte to a little over a word, the shorter line of a pair
// made the row, against a step line that crosses every ring of carries
// many times, mostly with bytes the row lacks.
std::vector<Pair> short_rows(std::size_t steps) {
  std::mt19937 random(37);
  std::vector<Pair> pairs;
  for (unsigned alphabet : {2U, 26U, 256U}) {
    for (std::size_t row_bytes = 1; row_bytes <= 65; ++row_bytes) {
      Pair pair{random_line(random, row_bytes, alphabet), random_line(random, steps, alphabet), 0};
      pair.length = plain_table_length(pair.row_line, pair.step_line);
      pairs.push_back(std::move(pair));
    }
  }
  return pairs;
}

// Blocks of the kernel's least width and chunks of a few steps, so that
// short lines cross many blocks and the blocks pass carries often, with
// rings of one chunk, which keep each block in step with its right
// neighbour; and blocks four times as wide, which rows of a few are cut
// into more of, with rings of three chunks.
TEST(Wavefront, AgreesWithThePlainTableForEveryTeamSize) {
  constexpr std::size_t chunk_steps = 6;
  for (numeric::CpuLevel level : numeric::runnable_cpu_levels()) {
    RowKernel kernel = row_kernel_for(level);
    const std::size_t least = kernel.words_per_block;
    for (const WavefrontShape shape :
         {WavefrontShape{least, least, chunk_steps, 1}, WavefrontShape{4 * least, least, chunk_steps, 3}}) {
      std::vector<Pair> pairs = pairs_around(64 * shape.block_words, chunk_steps);
      const std::vector<Pair> short_pairs = short_rows(170 * chunk_steps + 5);
      pairs.insert(pairs.end(), short_pairs.begin(), short_pairs.end());
      for (unsigned threads = 1; threads <= 5; ++threads) {
        threads::Pool team(threads);
        for (const Pair& pair : pairs) {
          ASSERT_EQ(pair.length, wavefront_length(pair.row_line, pair.step_line, team, kernel, shape))
              << numeric::cpu_level_name(level) << ", blocks of " << shape.block_words << " words, "
              << threads << " threads, lengths " << pair.row_line.size() << " and " << pair.step_line.size();
        }
      }
    }
  }
}

TEST(Wavefront, GivesZeroForAnEmptyLine) {
  threads::Pool team(2);
  RowKernel kernel = row_kernel_for(numeric::chosen_cpu_level());
  EXPECT_EQ(0U, wavefront_length("", "abc", team, kernel));
  EXPECT_EQ(0U, wavefront_length("abc", "", team, kernel));
  EXPECT_EQ(0U, wavefront_length("abc", "xyz", team, kernel));
}

}  // namespace
}  // namespace commonseq
