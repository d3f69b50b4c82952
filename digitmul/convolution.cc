#include "digitmul/convolution.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <vector>

#include "digitmul/butterflies.h"
#include "digitmul/modular.h"
#include "numeric/cpu.h"

// The product is computed modulo three primes below 2^30 whose multiplicative
// groups have order divisible by 2^23, and put together by the Chinese
// remainder theorem. Transforms run decimation in frequency forward and in
// time backward, so neither needs a bit-reversal pass. Products use
// Montgomery multiplication with residues kept in [0, p).

namespace digitmul {
namespace {

__extension__ using Wide = unsigned __int128;

constexpr std::uint32_t p0 = 998244353, p1 = 167772161, p2 = 469762049;
constexpr std::uint64_t p0p1 = std::uint64_t{p0} * p1;
constexpr std::uint32_t primitive_root = 3;  // of each of the three primes
constexpr std::array<Prime, 3> primes{Prime(p0), Prime(p1), Prime(p2)};

static_assert(Wide{largest_transform / 2} * (limb_base - 1) * (limb_base - 1) < Wide{p0} * p1 * p2,
              "a column sum must stay below the product of the primes");
static_assert((p0 - 1) % largest_transform == 0 && (p1 - 1) % largest_transform == 0 &&
              (p2 - 1) % largest_transform == 0);

// a^-1 modulo a prime m below 2^32.
constexpr std::uint64_t inverse(std::uint64_t a, std::uint64_t m) {
  std::uint64_t result = 1;
  for (std::uint64_t e = m - 2, f = a % m; e > 0; e >>= 1, f = f * f % m) {
    if (e & 1) result = result * f % m;
  }
  return result;
}

// roots[len + j] = w^j in Montgomery form, where w has order 2 * len; the
// stage of half-length len reads roots[len .. 2 * len). The top stage is
// computed in eight interleaved chains of products; every lower stage takes
// every other root of the stage above.
std::vector<std::uint32_t> stage_roots(const Prime& prime, std::size_t size) {
  std::vector<std::uint32_t> roots(std::max<std::size_t>(size, 16));
  std::size_t top = roots.size() / 2;
  std::uint32_t w = prime.to_montgomery(prime.power(primitive_root, (prime.p - 1) / (2 * top)));
  roots[top] = prime.to_montgomery(1);
  for (std::size_t j = 1; j < 8; ++j) roots[top + j] = prime.mul(roots[top + j - 1], w);
  std::uint32_t w8 = prime.mul(roots[top + 7], w);
  for (std::size_t j = 8; j < top; ++j) roots[top + j] = prime.mul(roots[top + j - 8], w8);
  for (std::size_t len = top / 2; len >= 1; len /= 2) {
    for (std::size_t j = 0; j < len; ++j) roots[len + j] = roots[2 * len + 2 * j];
  }
  return roots;
}

// The roots for transforms of up to `size` points, computed once per prime
// and extended when a larger transform comes. Not thread-safe: the program
// is single-threaded.
const std::vector<std::uint32_t>& roots_for(std::size_t k, std::size_t size) {
  static std::array<std::vector<std::uint32_t>, primes.size()> tables;
  std::vector<std::uint32_t>& roots = tables[k];
  if (roots.size() < size) roots = stage_roots(primes[k], size);
  return roots;
}

// The stages of half-length 4 and more; the last two run together in
// groups of four, which spares the loop overhead of tiny blocks.
void forward(std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& roots, const Prime& prime,
             const Butterflies& butterflies) {
  for (std::size_t len = a.size() / 2; len >= 4; len /= 2)
    butterflies.forward_stage(a.data(), a.size(), len, roots.data() + len, prime);
  butterflies.forward_last(a.data(), a.size(), roots[3], prime);
}

// With the roots of the forward transform rather than their inverses: this
// transforms back with every index negated, point n landing on point
// size - n, which spares a second table of roots.
void backward(std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& roots, const Prime& prime,
              const Butterflies& butterflies) {
  butterflies.backward_first(a.data(), a.size(), roots[3], prime);
  for (std::size_t len = 4; len < a.size(); len *= 2)
    butterflies.backward_stage(a.data(), a.size(), len, roots.data() + len, prime);
}

// The cyclic convolution of a and b modulo one prime, in plain form, its
// point n at index (size - n) mod size (see backward). `scratch` holds the
// transform of b; its size is the transform size.
std::vector<std::uint32_t> convolve_modulo(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b,
                                           std::size_t k, std::vector<std::uint32_t>& scratch,
                                           const Butterflies& butterflies) {
  const Prime& prime = primes[k];
  std::size_t size = scratch.size();
  std::vector<std::uint32_t> fa(size, 0);
  std::copy(a.begin(), a.end(), fa.begin());
  std::fill(std::copy(b.begin(), b.end(), scratch.begin()), scratch.end(), 0);
  const std::vector<std::uint32_t>& roots = roots_for(k, size);
  forward(fa, roots, prime, butterflies);
  forward(scratch, roots, prime, butterflies);
  // Each pointwise product loses a factor 2^32; the scale 2^64 / size
  // restores it and divides by the transform size.
  std::uint32_t scale = prime.mul(prime.power(static_cast<std::uint32_t>(size % prime.p), prime.p - 2),
                                  prime.to_montgomery(prime.r2));
  butterflies.pointwise(fa.data(), scratch.data(), size, scale, prime);
  backward(fa, roots, prime, butterflies);
  return fa;
}

}  // namespace

Limbs convolve(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b, std::size_t size) {
  assert(size >= 4 && size <= largest_transform && a.size() + b.size() - 1 <= size);
  std::array<std::vector<std::uint32_t>, 3> residues;
  std::vector<std::uint32_t> scratch(size);
  const Butterflies& butterflies = butterflies_for(numeric::chosen_cpu_level());
  for (std::size_t k = 0; k < 3; ++k) residues[k] = convolve_modulo(a, b, k, scratch, butterflies);

  constexpr std::uint64_t inverse_p0_mod_p1 = inverse(p0, p1), inverse_p0p1_mod_p2 = inverse(p0p1 % p2, p2);
  Limbs product(a.size() + b.size());
  Wide carry = 0;
  for (std::size_t i = 0; i + 1 < product.size(); ++i) {
    std::size_t at = (residues[0].size() - i) & (residues[0].size() - 1);
    std::uint64_t r0 = residues[0][at], r1 = residues[1][at], r2 = residues[2][at];
    std::uint64_t y1 = (r1 + p1 - r0 % p1) * inverse_p0_mod_p1 % p1;
    std::uint64_t x01 = r0 + p0 * y1;  // the column modulo p0 * p1
    std::uint64_t y2 = (r2 + p2 - x01 % p2) * inverse_p0p1_mod_p2 % p2;
    carry += x01 + Wide{p0p1} * y2;
    // Divides by the limb base in two halves, each within 64 bits.
    auto high = static_cast<std::uint64_t>(carry >> 32);
    std::uint64_t low = (high % limb_base) << 32 | static_cast<std::uint32_t>(carry);
    product[i] = static_cast<std::uint32_t>(low % limb_base);
    carry = Wide{high / limb_base} << 32 | low / limb_base;
  }
  product.back() = static_cast<std::uint32_t>(carry);
  return product;
}

}  // namespace digitmul
