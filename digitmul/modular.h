#pragma once

#include <cstdint>

namespace digitmul {

// Arithmetic modulo a prime p below 2^31 with residues kept in [0, p), and
// Montgomery multiplication: mul(a, b) is a * b / 2^32 mod p. Below 2^31,
// a result taken into (-p, p) wraps, when below zero, to [2^32 - p, 2^32),
// where the top bit is set as it never is for a residue (see reduce); and
// a * b + m * p stays below 2^64.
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

}  // namespace digitmul
