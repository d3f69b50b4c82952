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

TEST(RowKernel, VectorsAgreeWithWords) {
  AdvanceRow by_words_kernel = word_row_kernel().advance;
  AdvanceRow vectors = vector_row_kernel().advance;
  if (vectors == nullptr) GTEST_SKIP() << "no 512-bit vectors on this processor";
  std::mt19937 random(13);
  for (std::size_t words : {8U, 16U, 40U}) {
    for (unsigned alphabet : {1U, 2U, 3U, 26U}) {
      auto match_rows = random_match_rows(random, words, alphabet);
      std::vector<Word> by_words(words, ~Word{0}), by_vectors = by_words;
      for (int pass = 0; pass < 200; ++pass) {
        std::size_t count = 1 + random() % bytes_per_pass;
        std::vector<const Word*> matches;
        for (std::size_t s = 0; s < count; ++s) matches.push_back(match_rows[random() % alphabet].data());
        by_words_kernel(by_words.data(), words, matches.data(), count);
        vectors(by_vectors.data(), words, matches.data(), count);
        ASSERT_EQ(by_words, by_vectors) << words << " words, alphabet " << alphabet << ", pass " << pass;
      }
    }
  }
}

}  // namespace
}  // namespace commonseq
