// The bit-parallel computation keeps one row of the length table as the bit
// string of its increments: bit i of the row is 0 where the row's value
// grows at column i, so the length is the count of zero bits. Each byte of
// the other string advances the row with one addition, whose carries run
// along the whole row (Allison and Dix 1986; Hyyro 2004). The shorter
// string sets the row width, the longer one the number of steps; shared
// among threads, the row is cut among them.
//
// Bits above the pattern's length start as ones and stay ones: their match
// bits are zero, so the second term of each step keeps them.
#include "commonseq/subsequence.h"

#include <algorithm>
#include <bit>

#include "commonseq/wavefront.h"
#include "numeric/divide_up.h"

namespace commonseq {
namespace {

constexpr Word all_ones = ~Word{0};
constexpr std::size_t word_bits = 64;

unsigned char byte_at(std::string_view text, std::size_t i) { return static_cast<unsigned char>(text[i]); }

// Zero bits of `word`: the cells at which a row grows.
std::size_t rises(Word word) { return static_cast<std::size_t>(std::popcount(~word)); }

// Whether a pair gains from more threads than one: its row, the shorter
// line, must be wide enough to be cut among them. Its match rows are then
// those that one thread would make.
bool worth_sharing(std::size_t shorter, unsigned threads) {
  return threads > 1 && shorter >= threads * min_shared_row_bytes_per_thread;
}

}  // namespace

std::size_t SubsequenceLength::operator()(std::string_view first, std::string_view second) {
  std::string_view pattern = first.size() <= second.size() ? first : second;
  std::string_view text = first.size() <= second.size() ? second : first;
  if (pattern.empty()) return 0;
  if (pattern.size() <= 2 * word_bits) return narrow(pattern, text);
  if (worth_sharing(pattern.size(), team_.size())) {
    return wavefront_length(pattern, text, team_, kernel_);
  }
  return wide(pattern, text);
}

// A row of at most two words, held in registers. The carry from the low
// word to the high one is spelled out as a comparison, which compilers turn
// into an add-with-carry. Clearing the whole table afterwards costs less
// than clearing it byte by byte once a pattern has a few dozen bytes.
std::size_t SubsequenceLength::narrow(std::string_view pattern, std::string_view text) {
  std::size_t low_bits = std::min(pattern.size(), word_bits);
  for (std::size_t i = 0; i < low_bits; ++i) low_masks_[byte_at(pattern, i)] |= Word{1} << i;
  for (std::size_t i = low_bits; i < pattern.size(); ++i)
    high_masks_[byte_at(pattern, i)] |= Word{1} << (i % word_bits);
  Word low = all_ones;
  Word high = all_ones;
  for (std::size_t j = 0; j < text.size(); ++j) {
    unsigned char byte = byte_at(text, j);
    Word low_grown = low & low_masks_[byte];
    Word high_grown = high & high_masks_[byte];
    Word low_sum = low + low_grown;
    Word high_sum = high + high_grown + Word{low_sum < low};
    low = low_sum | (low ^ low_grown);
    high = high_sum | (high ^ high_grown);
  }
  low_masks_.fill(0);
  high_masks_.fill(0);
  return rises(low) + rises(high);
}

// A long row in memory, advanced by several bytes in each pass over it.
// Bytes absent from the pattern leave the row as it is and are skipped.
std::size_t SubsequenceLength::wide(std::string_view pattern, std::string_view text) {
  std::size_t block_bits = word_bits * kernel_.words_per_block;
  std::size_t words = numeric::divide_up(pattern.size(), block_bits) * kernel_.words_per_block;
  match_rows_.index(pattern, words);
  row_.assign(words, all_ones);
  std::array<const Word*, bytes_per_pass> matches{};
  std::array<unsigned char, bytes_per_pass> carries{};
  std::size_t pending = 0;
  for (char byte : text) {
    if (!match_rows_.in_pattern(static_cast<unsigned char>(byte))) continue;
    matches[pending++] = match_rows_.row(static_cast<unsigned char>(byte));
    if (pending == bytes_per_pass) {
      kernel_.advance(row_.data(), words, matches.data(), pending, carries.data());
      pending = 0;
      carries.fill(0);
    }
  }
  if (pending > 0) kernel_.advance(row_.data(), words, matches.data(), pending, carries.data());
  std::size_t length = 0;
  for (Word word : row_) length += rises(word);
  return length;
}

}  // namespace commonseq
