// Each step adds to the row its bits that the byte matches; the carries of
// that addition run from word to word along the whole row (Allison and Dix
// 1986; Hyyro 2004). Several bytes go through the row together, word by
// word, so the row is read and written once for all of them and their carry
// chains overlap.
#include "commonseq/row_kernel.h"

#include <algorithm>
#include <array>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace commonseq {
namespace {

// Adds with the carry from the word below and returns the carry out; the
// processor's add-with-carry where there is one.
inline Word add_with_carry(Word a, Word b, unsigned char& carry) {
#if defined(__x86_64__)
  unsigned long long sum;  // NOLINT(cppcoreguidelines-init-variables): an output
  carry = _addcarry_u64(carry, a, b, &sum);
  return sum;
#else
  Word sum = a + b;
  unsigned char out = sum < a;
  sum += carry;
  carry = out | (sum < carry);
  return sum;
#endif
}

// Advances one word of the row by one byte whose match bits in this word
// are `match`. The bits that the byte matches are the ones that may grow;
// keeping the others, `row ^ grown`, is the same as `row & ~match`.
inline Word step(Word row, Word match, unsigned char& carry) {
  Word grown = row & match;
  return add_with_carry(row, grown, carry) | (row ^ grown);
}

// Kept out of line: inlined into the caller's loop, it runs out of
// registers and the row goes through memory between steps.
template <std::size_t Bytes>
[[gnu::noinline]] void word_pass(Word* row, std::size_t words, const Word* const* matches,
                                 unsigned char* carries_in_out) {
  std::array<unsigned char, Bytes> carries{};
  std::copy_n(carries_in_out, Bytes, carries.begin());
  for (std::size_t k = 0; k < words; ++k) {
    Word word = row[k];
    for (std::size_t s = 0; s < Bytes; ++s) word = step(word, matches[s][k], carries[s]);
    row[k] = word;
  }
  std::copy_n(carries.begin(), Bytes, carries_in_out);
}

void advance_by_words(Word* row, std::size_t words, const Word* const* matches, std::size_t count,
                      unsigned char* carries) {
  switch (count) {
    case 1:
      return word_pass<1>(row, words, matches, carries);
    case 2:
      return word_pass<2>(row, words, matches, carries);
    case 3:
      return word_pass<3>(row, words, matches, carries);
    default:
      return word_pass<bytes_per_pass>(row, words, matches, carries);
  }
}

#if defined(__x86_64__)

constexpr std::size_t words_per_vector = 8;

// A block of eight words adds lane by lane; a lane whose sum overflowed
// carries into the next lane, and so does a lane that holds all ones and
// receives a carry. With the lanes as bits of `generated` and `ones`, the
// lanes that receive a carry are found with one integer addition, like the
// carries of a word.
template <std::size_t Bytes>
[[gnu::noinline, gnu::target("avx512f")]] void vector_pass(Word* row, std::size_t words,
                                                           const Word* const* matches,
                                                           unsigned char* carries_in_out) {
  std::array<unsigned, Bytes> carries{};
  std::copy_n(carries_in_out, Bytes, carries.begin());
  const __m512i all_ones = _mm512_set1_epi64(-1);
  for (std::size_t k = 0; k < words; k += words_per_vector) {
    __m512i block = _mm512_loadu_si512(row + k);
    for (std::size_t s = 0; s < Bytes; ++s) {
      __m512i match = _mm512_loadu_si512(matches[s] + k);
      __m512i sum = _mm512_add_epi64(block, _mm512_and_si512(block, match));
      unsigned generated = _mm512_cmplt_epu64_mask(sum, block);
      unsigned ones = _mm512_cmpeq_epi64_mask(sum, all_ones);
      unsigned incoming = (generated << 1) | carries[s];
      unsigned received = incoming | ((incoming + ones) ^ incoming ^ ones);
      carries[s] = received >> words_per_vector;
      sum = _mm512_mask_sub_epi64(sum, static_cast<__mmask8>(received), sum, all_ones);
      // sum | (block & ~match)
      block = _mm512_ternarylogic_epi64(sum, block, match, 0xF4);
    }
    _mm512_storeu_si512(row + k, block);
  }
  for (std::size_t s = 0; s < Bytes; ++s) carries_in_out[s] = static_cast<unsigned char>(carries[s]);
}

void advance_by_vector_blocks(Word* row, std::size_t words, const Word* const* matches, std::size_t count,
                              unsigned char* carries) {
  switch (count) {
    case 1:
      return vector_pass<1>(row, words, matches, carries);
    case 2:
      return vector_pass<2>(row, words, matches, carries);
    case 3:
      return vector_pass<3>(row, words, matches, carries);
    default:
      return vector_pass<bytes_per_pass>(row, words, matches, carries);
  }
}

#endif

}  // namespace

RowKernel row_kernel_for([[maybe_unused]] numeric::CpuLevel level) {
#if defined(__x86_64__)
  if (level >= numeric::CpuLevel::avx512) return {advance_by_vector_blocks, words_per_vector};
#endif
  return {advance_by_words, 1};
}

}  // namespace commonseq
