#include "digitmul/butterflies.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace digitmul {
namespace {

void forward_stage_portable(std::uint32_t* a, std::size_t size, std::size_t len, const std::uint32_t* w,
                            const Prime& prime) {
  for (std::size_t start = 0; start < size; start += 2 * len) {
    std::uint32_t* x = a + start;
    std::uint32_t* y = x + len;
    for (std::size_t j = 0; j < len; ++j) {
      std::uint32_t u = x[j], v = y[j];
      x[j] = prime.add(u, v);
      y[j] = prime.mul(prime.sub(u, v), w[j]);
    }
  }
}

void forward_last_portable(std::uint32_t* a, std::size_t size, std::uint32_t quarter, const Prime& prime) {
  for (std::uint32_t* x = a; x < a + size; x += 4) {
    std::uint32_t u0 = prime.add(x[0], x[2]), u2 = prime.sub(x[0], x[2]);
    std::uint32_t u1 = prime.add(x[1], x[3]), u3 = prime.mul(prime.sub(x[1], x[3]), quarter);
    x[0] = prime.add(u0, u1);
    x[1] = prime.sub(u0, u1);
    x[2] = prime.add(u2, u3);
    x[3] = prime.sub(u2, u3);
  }
}

void backward_first_portable(std::uint32_t* a, std::size_t size, std::uint32_t quarter, const Prime& prime) {
  for (std::uint32_t* x = a; x < a + size; x += 4) {
    std::uint32_t u0 = prime.add(x[0], x[1]), u1 = prime.sub(x[0], x[1]);
    std::uint32_t u2 = prime.add(x[2], x[3]), u3 = prime.mul(prime.sub(x[2], x[3]), quarter);
    x[0] = prime.add(u0, u2);
    x[2] = prime.sub(u0, u2);
    x[1] = prime.add(u1, u3);
    x[3] = prime.sub(u1, u3);
  }
}

void backward_stage_portable(std::uint32_t* a, std::size_t size, std::size_t len, const std::uint32_t* w,
                             const Prime& prime) {
  for (std::size_t start = 0; start < size; start += 2 * len) {
    std::uint32_t* x = a + start;
    std::uint32_t* y = x + len;
    for (std::size_t j = 0; j < len; ++j) {
      std::uint32_t u = x[j], v = prime.mul(y[j], w[j]);
      x[j] = prime.add(u, v);
      y[j] = prime.sub(u, v);
    }
  }
}

void pointwise_portable(std::uint32_t* a, const std::uint32_t* b, std::size_t size, std::uint32_t scale,
                        const Prime& prime) {
  for (std::size_t i = 0; i < size; ++i) a[i] = prime.mul(prime.mul(a[i], b[i]), scale);
}

#if defined(__x86_64__)

#define AVX2 __attribute__((target("avx2")))

// Eight residues at once, with the arithmetic of Prime. A residue that went
// below zero wraps to at least 2^32 - p, so the unsigned minimum of x and
// x + p (or x - p) picks the one in [0, p).
struct Lanes {
  __m256i p, neg_inverse;

  AVX2 explicit Lanes(const Prime& prime)
      : p(_mm256_set1_epi32(static_cast<int>(prime.p))),
        neg_inverse(_mm256_set1_epi32(static_cast<int>(prime.neg_inverse))) {}

  AVX2 __m256i add(__m256i a, __m256i b) const {
    __m256i sum = _mm256_add_epi32(a, b);
    return _mm256_min_epu32(sum, _mm256_sub_epi32(sum, p));
  }
  AVX2 __m256i sub(__m256i a, __m256i b) const {
    __m256i difference = _mm256_sub_epi32(a, b);
    return _mm256_min_epu32(difference, _mm256_add_epi32(difference, p));
  }
  // The even and odd lanes are multiplied apart, 32 by 32 bits into 64;
  // the high halves of the sums t + m p are the results.
  AVX2 __m256i mul(__m256i a, __m256i b) const {
    __m256i even = reduce_wide(_mm256_mul_epu32(a, b));
    __m256i odd = reduce_wide(_mm256_mul_epu32(_mm256_srli_epi64(a, 32), _mm256_srli_epi64(b, 32)));
    return sub(_mm256_blend_epi32(_mm256_srli_epi64(even, 32), odd, 0xAA), p);
  }
  // t + m p, whose low half is zero, for the 64-bit products t.
  AVX2 __m256i reduce_wide(__m256i t) const {
    __m256i m = _mm256_mul_epu32(t, neg_inverse);
    return _mm256_add_epi64(t, _mm256_mul_epu32(m, p));
  }
};

AVX2 __m256i load(const std::uint32_t* at) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}
AVX2 void store(std::uint32_t* at, __m256i value) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), value);
}

// A stage of half-length 4 takes two blocks at a time: their x halves in
// one vector, their y halves in another.
AVX2 void forward_stage_avx2(std::uint32_t* a, std::size_t size, std::size_t len, const std::uint32_t* w,
                             const Prime& prime) {
  const Lanes lanes(prime);
  if (len == 4) {
    if (size < 16) return forward_stage_portable(a, size, len, w, prime);
    const __m256i roots = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(w)));
    for (std::uint32_t* block = a; block < a + size; block += 16) {
      __m256i first = load(block), second = load(block + 8);
      __m256i x = _mm256_permute2x128_si256(first, second, 0x20),
              y = _mm256_permute2x128_si256(first, second, 0x31);
      __m256i sum = lanes.add(x, y), product = lanes.mul(lanes.sub(x, y), roots);
      store(block, _mm256_permute2x128_si256(sum, product, 0x20));
      store(block + 8, _mm256_permute2x128_si256(sum, product, 0x31));
    }
    return;
  }
  for (std::size_t start = 0; start < size; start += 2 * len) {
    std::uint32_t* x = a + start;
    std::uint32_t* y = x + len;
    for (std::size_t j = 0; j < len; j += 8) {
      __m256i u = load(x + j), v = load(y + j);
      store(x + j, lanes.add(u, v));
      store(y + j, lanes.mul(lanes.sub(u, v), load(w + j)));
    }
  }
}

AVX2 void backward_stage_avx2(std::uint32_t* a, std::size_t size, std::size_t len, const std::uint32_t* w,
                              const Prime& prime) {
  const Lanes lanes(prime);
  if (len == 4) {
    if (size < 16) return backward_stage_portable(a, size, len, w, prime);
    const __m256i roots = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(w)));
    for (std::uint32_t* block = a; block < a + size; block += 16) {
      __m256i first = load(block), second = load(block + 8);
      __m256i x = _mm256_permute2x128_si256(first, second, 0x20);
      __m256i y = lanes.mul(_mm256_permute2x128_si256(first, second, 0x31), roots);
      __m256i sum = lanes.add(x, y), difference = lanes.sub(x, y);
      store(block, _mm256_permute2x128_si256(sum, difference, 0x20));
      store(block + 8, _mm256_permute2x128_si256(sum, difference, 0x31));
    }
    return;
  }
  for (std::size_t start = 0; start < size; start += 2 * len) {
    std::uint32_t* x = a + start;
    std::uint32_t* y = x + len;
    for (std::size_t j = 0; j < len; j += 8) {
      __m256i u = load(x + j), v = lanes.mul(load(y + j), load(w + j));
      store(x + j, lanes.add(u, v));
      store(y + j, lanes.sub(u, v));
    }
  }
}

// The two butterfly stages within groups of four points, two groups a
// vector, one in each 128-bit half. A stage lines up the pairs of its
// butterflies by two shuffles, forms the sums and differences of all lanes
// and keeps the sum in the first lane of each pair, the difference in the
// second.
AVX2 __m256i pairs_two_apart(const Lanes& lanes, __m256i v) {
  __m256i left = _mm256_shuffle_epi32(v, 0x44), right = _mm256_shuffle_epi32(v, 0xEE);  // 0 1 0 1, 2 3 2 3
  return _mm256_blend_epi32(lanes.add(left, right), lanes.sub(left, right), 0xCC);
}
AVX2 __m256i pairs_one_apart(const Lanes& lanes, __m256i v) {
  __m256i left = _mm256_shuffle_epi32(v, 0xA0), right = _mm256_shuffle_epi32(v, 0xF5);  // 0 0 2 2, 1 1 3 3
  return _mm256_blend_epi32(lanes.add(left, right), lanes.sub(left, right), 0xAA);
}

// Forward, pairs two apart and then one apart; backward the other way.
// Between the stages the fourth root multiplies the last lane of a group,
// and one (2^32 mod p, in Montgomery form) the others.
template <bool Forward>
AVX2 void two_stages_avx2(std::uint32_t* a, std::size_t size, std::uint32_t quarter, const Prime& prime) {
  const Lanes lanes(prime);
  const auto one = static_cast<int>(prime.to_montgomery(1)), root = static_cast<int>(quarter);
  const __m256i factors = _mm256_setr_epi32(one, one, one, root, one, one, one, root);
  for (std::uint32_t* x = a; x < a + size; x += 8) {
    if constexpr (Forward) {
      store(x, pairs_one_apart(lanes, lanes.mul(pairs_two_apart(lanes, load(x)), factors)));
    } else {
      store(x, pairs_two_apart(lanes, lanes.mul(pairs_one_apart(lanes, load(x)), factors)));
    }
  }
}

AVX2 void forward_last_avx2(std::uint32_t* a, std::size_t size, std::uint32_t quarter, const Prime& prime) {
  if (size < 8) return forward_last_portable(a, size, quarter, prime);
  two_stages_avx2<true>(a, size, quarter, prime);
}

AVX2 void backward_first_avx2(std::uint32_t* a, std::size_t size, std::uint32_t quarter, const Prime& prime) {
  if (size < 8) return backward_first_portable(a, size, quarter, prime);
  two_stages_avx2<false>(a, size, quarter, prime);
}

AVX2 void pointwise_avx2(std::uint32_t* a, const std::uint32_t* b, std::size_t size, std::uint32_t scale,
                         const Prime& prime) {
  const Lanes lanes(prime);
  const __m256i factor = _mm256_set1_epi32(static_cast<int>(scale));
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) store(a + i, lanes.mul(lanes.mul(load(a + i), load(b + i)), factor));
  pointwise_portable(a + i, b + i, size - i, scale, prime);
}

#undef AVX2

constexpr Butterflies avx2_forms{forward_stage_avx2, forward_last_avx2, backward_first_avx2,
                                 backward_stage_avx2, pointwise_avx2};

#endif

}  // namespace

const Butterflies portable_butterflies{forward_stage_portable, forward_last_portable, backward_first_portable,
                                       backward_stage_portable, pointwise_portable};

const Butterflies* avx2_butterflies() {
#if defined(__x86_64__)
  if (__builtin_cpu_supports("avx2")) return &avx2_forms;
#endif
  return nullptr;
}

const Butterflies& fastest_butterflies() {
  static const Butterflies* const avx2 = avx2_butterflies();
  return avx2 != nullptr ? *avx2 : portable_butterflies;
}

}  // namespace digitmul
