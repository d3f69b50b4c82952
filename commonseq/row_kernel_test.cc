#include "commonseq/row_kernel.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace commonseq {
namespace {

// Match rows of a random pattern over a small alphabet: many cells match,
// so carries run far and often meet lanes of all ones.
std::vector<std::vector<Word>> random_match_rows(std::mt19937& random, std::size_t words, unsigned alphabet) {
  std::vector<std::vector<Word>> rows(alphabet, std::vector<Word>(words, 0));
  for (std::size_t bit = 0; bit + 64 < words * 64; ++bit)
    rows[random() % alphabet][bit / 64] |= Word{1} << (bit % 64);
  return rows;
}

// The kernel of `level` advances rows as the portable one does, pass by
// pass, over rows of one and of several blocks, and takes and gives the
// same carries at the row's ends.
void expect_portable_rows(numeric::CpuLevel level) {
  AdvanceRow portable = row_kernel_for(numeric::CpuLevel::portable).advance;
  AdvanceRow kernel = row_kernel_for(level).advance;
  std::mt19937 random(13);
  for (std::size_t words : {8U, 16U, 40U}) {
    for (unsigned alphabet : {1U, 2U, 3U, 26U}) {
      auto match_rows = random_match_rows(random, words, alphabet);
      std::vector<Word> by_portable(words, ~Word{0}), by_level = by_portable;
      for (int pass = 0; pass < 200; ++pass) {
        std::size_t count = 1 + random() % bytes_per_pass;
        std::vector<const Word*> matches;
        std::vector<unsigned char> portable_carries;
        for (std::size_t s = 0; s < count; ++s) {
          matches.push_back(match_rows[random() % alphabet].data());
          portable_carries.push_back(static_cast<unsigned char>(random() % 2));
        }
        std::vector<unsigned char> level_carries = portable_carries;
        portable(by_portable.data(), words, matches.data(), count, portable_carries.data());
        kernel(by_level.data(), words, matches.data(), count, level_carries.data());
        ASSERT_EQ(by_portable, by_level) << numeric::cpu_level_name(level) << ", " << words
                                         << " words, alphabet " << alphabet << ", pass " << pass;
        ASSERT_EQ(portable_carries, level_carries) << numeric::cpu_level_name(level) << ", pass " << pass;
      }
    }
  }
}

// Levels this processor lacks are left out.
TEST(RowKernel, KernelsOfEveryLevelAgreeWithThePortableOne) {
  for (numeric::CpuLevel level : numeric::runnable_cpu_levels()) {
    ASSERT_NO_FATAL_FAILURE(expect_portable_rows(level));
  }
}

}  // namespace
}  // namespace commonseq
