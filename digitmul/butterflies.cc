#include "digitmul/butterflies.h"

#include <initializer_list>

#include "digitmul/lanes.h"

namespace digitmul {
namespace {

// The butterflies of the two directions, on one pair of points x, y with
// their root w: forward x + y, (x - y) w; backward x + y w, x - y w.
void forward_butterfly(const Prime& prime, std::uint32_t& x, std::uint32_t& y, std::uint32_t w) {
  std::uint32_t u = x;
  x = prime.add(u, y);
  y = prime.mul(prime.sub(u, y), w);
}
void backward_butterfly(const Prime& prime, std::uint32_t& x, std::uint32_t& y, std::uint32_t w) {
  std::uint32_t v = prime.mul(y, w);
  y = prime.sub(x, v);
  x = prime.add(x, v);
}

using ScalarButterfly = void (*)(const Prime&, std::uint32_t&, std::uint32_t&, std::uint32_t);

template <ScalarButterfly butterfly>
void halves_portable(std::uint32_t* x, std::uint32_t* y, std::size_t count, const std::uint32_t* w,
                     const Prime& prime) {
  for (std::size_t j = 0; j < count; ++j) butterfly(prime, x[j], y[j], w[j]);
}

// One stage of either direction, block by block.
template <ScalarButterfly butterfly>
void stage_portable(std::uint32_t* a, std::size_t size, std::size_t len, const std::uint32_t* w,
                    const Prime& prime) {
  for (std::size_t start = 0; start < size; start += 2 * len)
    halves_portable<butterfly>(a + start, a + start + len, len, w, prime);
}

// The butterflies of the two pairs in a group of four points that lie
// `gap` apart (2: 0 with 2 and 1 with 3; 1: 0 with 1 and 2 with 3).
void pairs_apart(std::uint32_t* x, std::size_t gap, const Prime& prime) {
  for (std::size_t first : {std::size_t{0}, 3 - gap}) {
    std::uint32_t u = x[first], v = x[first + gap];
    x[first] = prime.add(u, v);
    x[first + gap] = prime.sub(u, v);
  }
}

// Forward, pairs two apart and then one apart; backward the other way.
// Between the stages the fourth root multiplies the last point of a group.
template <bool Forward>
void two_stages_portable(std::uint32_t* a, std::size_t size, std::uint32_t quarter, const Prime& prime) {
  for (std::uint32_t* x = a; x < a + size; x += 4) {
    pairs_apart(x, Forward ? 2 : 1, prime);
    x[3] = prime.mul(x[3], quarter);
    pairs_apart(x, Forward ? 1 : 2, prime);
  }
}

void pointwise_portable(std::uint32_t* a, const std::uint32_t* b, std::size_t size, std::uint32_t scale,
                        const Prime& prime) {
  for (std::size_t i = 0; i < size; ++i) a[i] = prime.mul(prime.mul(a[i], b[i]), scale);
}

constexpr Butterflies portable_forms{stage_portable<forward_butterfly>,
                                     halves_portable<forward_butterfly>,
                                     two_stages_portable<true>,
                                     two_stages_portable<false>,
                                     stage_portable<backward_butterfly>,
                                     halves_portable<backward_butterfly>,
                                     pointwise_portable};

#if defined(__x86_64__)

#define AVX2 DIGITMUL_AVX2

AVX2 __m256i load(const std::uint32_t* at) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}
AVX2 void store(std::uint32_t* at, __m256i value) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), value);
}

// The butterflies of forward_butterfly and backward_butterfly on eight
// pairs of points at once.
AVX2 void forward_lanes(const Lanes& lanes, __m256i& x, __m256i& y, __m256i w) {
  __m256i u = x;
  x = lanes.add(u, y);
  y = lanes.mul(lanes.sub(u, y), w);
}
AVX2 void backward_lanes(const Lanes& lanes, __m256i& x, __m256i& y, __m256i w) {
  __m256i v = lanes.mul(y, w);
  y = lanes.sub(x, v);
  x = lanes.add(x, v);
}

using LanesButterfly = void (*)(const Lanes&, __m256i&, __m256i&, __m256i);

template <LanesButterfly butterfly>
AVX2 void halves_avx2(std::uint32_t* x, std::uint32_t* y, std::size_t count, const std::uint32_t* w,
                      const Prime& prime) {
  const Lanes lanes(prime);
  for (std::size_t j = 0; j < count; j += 8) {
    __m256i u = load(x + j), v = load(y + j);
    butterfly(lanes, u, v, load(w + j));
    store(x + j, u);
    store(y + j, v);
  }
}

// One stage of either direction. A stage of half-length 4 takes two blocks
// at a time: their x halves in one vector, their y halves in another; a
// transform too short for two blocks goes the portable way.
template <LanesButterfly butterfly, ScalarButterfly scalar>
AVX2 void stage_avx2(std::uint32_t* a, std::size_t size, std::size_t len, const std::uint32_t* w,
                     const Prime& prime) {
  if (len == 4 && size < 16) return stage_portable<scalar>(a, size, len, w, prime);
  const Lanes lanes(prime);
  if (len == 4) {
    const __m256i roots = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(w)));
    for (std::uint32_t* block = a; block < a + size; block += 16) {
      __m256i first = load(block), second = load(block + 8);
      __m256i x = _mm256_permute2x128_si256(first, second, 0x20),
              y = _mm256_permute2x128_si256(first, second, 0x31);
      butterfly(lanes, x, y, roots);
      store(block, _mm256_permute2x128_si256(x, y, 0x20));
      store(block + 8, _mm256_permute2x128_si256(x, y, 0x31));
    }
    return;
  }
  for (std::size_t start = 0; start < size; start += 2 * len)
    halves_avx2<butterfly>(a + start, a + start + len, len, w, prime);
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
  if (size < 8) return two_stages_portable<true>(a, size, quarter, prime);
  two_stages_avx2<true>(a, size, quarter, prime);
}

AVX2 void backward_first_avx2(std::uint32_t* a, std::size_t size, std::uint32_t quarter, const Prime& prime) {
  if (size < 8) return two_stages_portable<false>(a, size, quarter, prime);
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

constexpr Butterflies avx2_forms{stage_avx2<forward_lanes, forward_butterfly>,
                                 halves_avx2<forward_lanes>,
                                 forward_last_avx2,
                                 backward_first_avx2,
                                 stage_avx2<backward_lanes, backward_butterfly>,
                                 halves_avx2<backward_lanes>,
                                 pointwise_avx2};

#endif

}  // namespace

const Butterflies& butterflies_for([[maybe_unused]] numeric::CpuLevel level) {
#if defined(__x86_64__)
  if (level >= numeric::CpuLevel::avx2) return avx2_forms;
#endif
  return portable_forms;
}

}  // namespace digitmul
