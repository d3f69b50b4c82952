#include "digitmul/column_parts.h"

#include "digitmul/lanes.h"
#include "digitmul/limbs.h"
#include "digitmul/primes.h"

namespace digitmul {
namespace {

constexpr std::uint64_t p0 = transform_primes[0].prime.p, p1 = transform_primes[1].prime.p,
                        p2 = transform_primes[2].prime.p;
constexpr std::uint64_t p0p1 = p0 * p1;
constexpr std::uint64_t base = limb_base;

// A column sum counts at most one product of limbs per point of the
// largest transform's twice-as-long product, and the parts stand for the
// one number below the product of the primes with the column's residues.
__extension__ using Wide = unsigned __int128;
static_assert(Wide{largest_transform} * (limb_base - 1) * (limb_base - 1) < Wide{p0p1} * p2,
              "a column sum must stay below the product of the primes");

// p0 and p0 * p1 in base B, below B^2 and B^3.
static_assert(p0 < base * base && p0p1 / base / base < base);
constexpr std::uint64_t p0_low = p0 % base, p0_high = p0 / base;
constexpr std::uint64_t p0p1_low = p0p1 % base, p0p1_middle = p0p1 / base % base,
                        p0p1_high = p0p1 / base / base;
// The parts stay within 64 bits, and so does a limb's sum of three of them
// and a carry.
static_assert((p0 + (p1 + p2) * base) * 4 < UINT64_MAX);

// a^-1 modulo a prime m below 2^32.
constexpr std::uint64_t inverse(std::uint64_t a, std::uint64_t m) {
  std::uint64_t result = 1;
  for (std::uint64_t e = m - 2, f = a % m; e > 0; e >>= 1, f = f * f % m) {
    if (e & 1) result = result * f % m;
  }
  return result;
}

constexpr std::uint64_t inverse_p0_mod_p1 = inverse(p0, p1), inverse_p0p1_mod_p2 = inverse(p0p1 % p2, p2);

void eight_portable(const std::array<const std::uint32_t*, 3>& residues, EightColumnParts& parts) {
  for (std::size_t j = 0; j < 8; ++j) {
    ColumnParts column = column_parts(residues[0][7 - j], residues[1][7 - j], residues[2][7 - j]);
    parts.c0[j] = column.c0;
    parts.c1[j] = column.c1;
    parts.c2[j] = column.c2;
  }
}

#if defined(__x86_64__)

#define AVX2 DIGITMUL_AVX2

// x in Montgomery form modulo p: what Prime::mul takes to multiply by x.
constexpr std::uint32_t montgomery(std::uint64_t x, std::uint64_t p) {
  return static_cast<std::uint32_t>((x % p << 32) % p);
}

AVX2 __m256i broadcast(std::uint64_t value) { return _mm256_set1_epi32(static_cast<int>(value)); }

// The even 32-bit lanes of v, or the odd ones, in the low halves of the
// 64-bit lanes (with what lies above them, which times() ignores).
AVX2 __m256i odd_or_even(__m256i v, int odd) { return odd != 0 ? _mm256_srli_epi64(v, 32) : v; }
AVX2 __m256i low_half(__m256i v) { return _mm256_and_si256(v, _mm256_set1_epi64x(0xFFFFFFFF)); }
// The low halves of the 64-bit lanes of v, each times `factor` (below 2^32).
AVX2 __m256i times(__m256i v, std::uint64_t factor) {
  return _mm256_mul_epu32(v, _mm256_set1_epi64x(static_cast<long long>(factor)));
}

// The eight residues at `at`, in reverse order.
AVX2 __m256i load_backwards(const std::uint32_t* at) {
  return _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)),
                                     _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
}

// Stores the 64-bit values of the even columns (0, 2, 4, 6) and the odd
// ones in column order.
AVX2 void store_columns(__m256i even, __m256i odd, std::array<std::uint64_t, 8>& to) {
  __m256i low = _mm256_unpacklo_epi64(even, odd),
          high = _mm256_unpackhi_epi64(even, odd);  // 0 1 4 5, 2 3 6 7
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(to.data()), _mm256_permute2x128_si256(low, high, 0x20));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(to.data() + 4), _mm256_permute2x128_si256(low, high, 0x31));
}

// The steps of column_parts in 32-bit lanes: y1 modulo p1 and y2 modulo p2 by
// Montgomery multiplications, r0 taken into [0, p1) by one subtraction (it
// is below p0 < 2 p1) and into [0, p2) by multiplying by one. The parts
// then go in 64-bit lanes, the even columns apart from the odd.
AVX2 void eight_avx2(const std::array<const std::uint32_t*, 3>& residues, EightColumnParts& parts) {
  const Lanes modulo_p1(transform_primes[1].prime), modulo_p2(transform_primes[2].prime);
  const __m256i r0 = load_backwards(residues[0]), r1 = load_backwards(residues[1]),
                r2 = load_backwards(residues[2]);
  const __m256i r0_mod_p1 = _mm256_min_epu32(r0, _mm256_sub_epi32(r0, broadcast(p1)));
  const __m256i y1 =
      modulo_p1.mul(modulo_p1.sub(r1, r0_mod_p1), broadcast(montgomery(inverse_p0_mod_p1, p1)));
  const __m256i x01_mod_p2 = modulo_p2.add(modulo_p2.mul(r0, broadcast(montgomery(1, p2))),
                                           modulo_p2.mul(y1, broadcast(montgomery(p0, p2))));
  const __m256i y2 =
      modulo_p2.mul(modulo_p2.sub(r2, x01_mod_p2), broadcast(montgomery(inverse_p0p1_mod_p2, p2)));
  __m256i c0[2], c1[2], c2[2];
  for (int odd = 0; odd < 2; ++odd) {
    const __m256i r = low_half(odd_or_even(r0, odd)), a = odd_or_even(y1, odd), b = odd_or_even(y2, odd);
    c0[odd] = _mm256_add_epi64(r, _mm256_add_epi64(times(a, p0_low), times(b, p0p1_low)));
    c1[odd] = _mm256_add_epi64(times(a, p0_high), times(b, p0p1_middle));
    c2[odd] = times(b, p0p1_high);
  }
  store_columns(c0[0], c0[1], parts.c0);
  store_columns(c1[0], c1[1], parts.c1);
  store_columns(c2[0], c2[1], parts.c2);
}

#undef AVX2

#endif

}  // namespace

ColumnParts column_parts(std::uint32_t r0, std::uint32_t r1, std::uint32_t r2) {
  std::uint64_t y1 = (r1 + p1 - r0 % p1) * inverse_p0_mod_p1 % p1;
  std::uint64_t x01 = r0 + p0 * y1;  // the column modulo p0 * p1
  std::uint64_t y2 = (r2 + p2 - x01 % p2) * inverse_p0p1_mod_p2 % p2;
  return {r0 + y1 * p0_low + y2 * p0p1_low, y1 * p0_high + y2 * p0p1_middle, y2 * p0p1_high};
}

EightColumns eight_columns_for([[maybe_unused]] numeric::CpuLevel level) {
#if defined(__x86_64__)
  if (level >= numeric::CpuLevel::avx2) return eight_avx2;
#endif
  return eight_portable;
}

}  // namespace digitmul
