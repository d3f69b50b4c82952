#include "digitmul/convolution.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <vector>

// The product is computed modulo three primes below 2^30 whose multiplicative
// groups have order divisible by 2^23, and put together by the Chinese
// remainder theorem. Transforms run decimation in frequency forward and in
// time backward, so neither needs a bit-reversal pass. Products use
// Montgomery multiplication with residues kept in [0, p).

namespace digitmul {
namespace {

__extension__ using Wide = unsigned __int128;

struct Prime {
  std::uint32_t p;
  std::uint32_t neg_inverse;  // -p^-1 mod 2^32
  std::uint32_t r2;           // 2^64 mod p

  constexpr explicit Prime(std::uint32_t prime) : p(prime), neg_inverse(0), r2(0) {
    std::uint32_t inverse = p;
    for (int i = 0; i < 5; ++i) inverse *= 2 - p * inverse;
    neg_inverse = 0 - inverse;
    std::uint64_t r = (std::uint64_t{1} << 32) % p;
    r2 = static_cast<std::uint32_t>(r * r % p);
  }

  // a * b / 2^32 mod p, for a * b < p * 2^32.
  std::uint32_t mul(std::uint32_t a, std::uint32_t b) const {
    std::uint64_t t = std::uint64_t{a} * b;
    std::uint32_t m = static_cast<std::uint32_t>(t) * neg_inverse;
    return reduce(static_cast<std::uint32_t>((t + std::uint64_t{m} * p) >> 32) - p);
  }
  std::uint32_t add(std::uint32_t a, std::uint32_t b) const { return reduce(a + b - p); }
  std::uint32_t sub(std::uint32_t a, std::uint32_t b) const { return reduce(a - b); }
  // x + p when x went below zero (it is then at least 2^32 - p, so its top
  // bit is set, as it never is for a residue); without a branch, since
  // random data would mispredict half of them.
  std::uint32_t reduce(std::uint32_t x) const { return x + (p & (0U - (x >> 31))); }
  std::uint32_t to_montgomery(std::uint32_t a) const { return mul(a, r2); }
  // base^exponent in plain form.
  std::uint32_t power(std::uint32_t base, std::uint64_t exponent) const {
    std::uint32_t result = to_montgomery(1), factor = to_montgomery(base);
    for (; exponent > 0; exponent >>= 1, factor = mul(factor, factor)) {
      if (exponent & 1) result = mul(result, factor);
    }
    return mul(result, 1);
  }
};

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

// The inverse roots from the roots: w^-j = w^(2 len - j) = -w^(len - j).
std::vector<std::uint32_t> inverse_roots(const std::vector<std::uint32_t>& roots, const Prime& prime) {
  std::vector<std::uint32_t> inverse(roots.size());
  for (std::size_t len = 1; len < roots.size(); len *= 2) {
    inverse[len] = roots[len];
    for (std::size_t j = 1; j < len; ++j) inverse[len + j] = prime.p - roots[2 * len - j];
  }
  return inverse;
}

// The roots for transforms of up to `size` points, computed once per prime
// and extended when a larger transform comes. Not thread-safe: the program
// is single-threaded.
struct Roots {
  std::vector<std::uint32_t> forward, backward;
};
const Roots& roots_for(std::size_t k, std::size_t size) {
  static std::array<Roots, primes.size()> tables;
  Roots& roots = tables[k];
  if (roots.forward.size() < size) {
    roots.forward = stage_roots(primes[k], size);
    roots.backward = inverse_roots(roots.forward, primes[k]);
  }
  return roots;
}

// The stages of half-length 4 and more; the last two run together in
// groups of four, which spares the loop overhead of tiny blocks.
void forward(std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& roots, const Prime& prime) {
  std::size_t size = a.size();
  for (std::size_t len = size / 2; len >= 4; len /= 2) {
    for (std::size_t start = 0; start < size; start += 2 * len) {
      std::uint32_t* x = a.data() + start;
      std::uint32_t* y = x + len;
      const std::uint32_t* w = roots.data() + len;
      for (std::size_t j = 0; j < len; ++j) {
        std::uint32_t u = x[j], v = y[j];
        x[j] = prime.add(u, v);
        y[j] = prime.mul(prime.sub(u, v), w[j]);
      }
    }
  }
  const std::uint32_t quarter = roots[3];  // a fourth root of unity
  for (std::size_t start = 0; start < size; start += 4) {
    std::uint32_t* x = a.data() + start;
    std::uint32_t u0 = prime.add(x[0], x[2]), u2 = prime.sub(x[0], x[2]);
    std::uint32_t u1 = prime.add(x[1], x[3]), u3 = prime.mul(prime.sub(x[1], x[3]), quarter);
    x[0] = prime.add(u0, u1);
    x[1] = prime.sub(u0, u1);
    x[2] = prime.add(u2, u3);
    x[3] = prime.sub(u2, u3);
  }
}

void backward(std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& roots, const Prime& prime) {
  std::size_t size = a.size();
  const std::uint32_t quarter = roots[3];
  for (std::size_t start = 0; start < size; start += 4) {
    std::uint32_t* x = a.data() + start;
    std::uint32_t u0 = prime.add(x[0], x[1]), u1 = prime.sub(x[0], x[1]);
    std::uint32_t u2 = prime.add(x[2], x[3]), u3 = prime.mul(prime.sub(x[2], x[3]), quarter);
    x[0] = prime.add(u0, u2);
    x[2] = prime.sub(u0, u2);
    x[1] = prime.add(u1, u3);
    x[3] = prime.sub(u1, u3);
  }
  for (std::size_t len = 4; len < size; len *= 2) {
    for (std::size_t start = 0; start < size; start += 2 * len) {
      std::uint32_t* x = a.data() + start;
      std::uint32_t* y = x + len;
      const std::uint32_t* w = roots.data() + len;
      for (std::size_t j = 0; j < len; ++j) {
        std::uint32_t u = x[j], v = prime.mul(y[j], w[j]);
        x[j] = prime.add(u, v);
        y[j] = prime.sub(u, v);
      }
    }
  }
}

// The cyclic convolution of a and b modulo one prime, in plain form.
std::vector<std::uint32_t> convolve_modulo(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b,
                                           std::size_t size, std::size_t k) {
  const Prime& prime = primes[k];
  std::vector<std::uint32_t> fa(size, 0), fb(size, 0);
  std::copy(a.begin(), a.end(), fa.begin());
  std::copy(b.begin(), b.end(), fb.begin());
  const Roots& roots = roots_for(k, size);
  forward(fa, roots.forward, prime);
  forward(fb, roots.forward, prime);
  // Each pointwise product loses a factor 2^32; the scale 2^64 / size
  // restores it and divides by the transform size.
  std::uint32_t scale = prime.mul(prime.power(static_cast<std::uint32_t>(size % prime.p), prime.p - 2),
                                  prime.to_montgomery(prime.r2));
  for (std::size_t i = 0; i < size; ++i) fa[i] = prime.mul(prime.mul(fa[i], fb[i]), scale);
  fb = {};
  backward(fa, roots.backward, prime);
  return fa;
}

}  // namespace

Limbs convolve(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b, std::size_t size) {
  assert(size >= 4 && size <= largest_transform && a.size() + b.size() - 1 <= size);
  std::array<std::vector<std::uint32_t>, 3> residues;
  for (std::size_t k = 0; k < 3; ++k) residues[k] = convolve_modulo(a, b, size, k);

  constexpr std::uint64_t inverse_p0_mod_p1 = inverse(p0, p1), inverse_p0p1_mod_p2 = inverse(p0p1 % p2, p2);
  Limbs product(a.size() + b.size());
  Wide carry = 0;
  for (std::size_t i = 0; i + 1 < product.size(); ++i) {
    std::uint64_t r0 = residues[0][i], r1 = residues[1][i], r2 = residues[2][i];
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
