#pragma once

#if defined(__x86_64__)

#include <immintrin.h>

#include "digitmul/modular.h"

// For functions that use AVX2, called only on processors that have it.
#define DIGITMUL_AVX2 __attribute__((target("avx2")))

namespace digitmul {

// Eight residues at once, with the arithmetic of Prime. A residue that went
// below zero wraps to at least 2^32 - p, so the unsigned minimum of x and
// x + p (or x - p) picks the one in [0, p).
struct Lanes {
  __m256i p, neg_inverse;

  DIGITMUL_AVX2 explicit Lanes(const Prime& prime)
      : p(_mm256_set1_epi32(static_cast<int>(prime.p))),
        neg_inverse(_mm256_set1_epi32(static_cast<int>(prime.neg_inverse))) {}

  DIGITMUL_AVX2 __m256i add(__m256i a, __m256i b) const {
    __m256i sum = _mm256_add_epi32(a, b);
    return _mm256_min_epu32(sum, _mm256_sub_epi32(sum, p));
  }
  DIGITMUL_AVX2 __m256i sub(__m256i a, __m256i b) const {
    __m256i difference = _mm256_sub_epi32(a, b);
    return _mm256_min_epu32(difference, _mm256_add_epi32(difference, p));
  }
  // The even and odd lanes are multiplied apart, 32 by 32 bits into 64;
  // the high halves of the sums t + m p are the results.
  DIGITMUL_AVX2 __m256i mul(__m256i a, __m256i b) const {
    __m256i even = reduce_wide(_mm256_mul_epu32(a, b));
    __m256i odd = reduce_wide(_mm256_mul_epu32(_mm256_srli_epi64(a, 32), _mm256_srli_epi64(b, 32)));
    return sub(_mm256_blend_epi32(_mm256_srli_epi64(even, 32), odd, 0xAA), p);
  }
  // t + m p, whose low half is zero, for the 64-bit products t.
  DIGITMUL_AVX2 __m256i reduce_wide(__m256i t) const {
    __m256i m = _mm256_mul_epu32(t, neg_inverse);
    return _mm256_add_epi64(t, _mm256_mul_epu32(m, p));
  }
};

}  // namespace digitmul

#endif
