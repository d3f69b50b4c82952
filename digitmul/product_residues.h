#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "textio/characters.h"

namespace digitmul {

// Primes near 2^61, none of them a prime of the transforms: a fault in
// putting a column together from its residues adds a multiple of those,
// which a check modulo the same primes would not see.
inline constexpr std::array<std::uint64_t, 3> residue_primes{
    (std::uint64_t{1} << 61) - 1, (std::uint64_t{1} << 61) - 31, (std::uint64_t{1} << 61) - 45};

// The value of a digit string modulo p below 2^62, by Horner's rule taken
// 18 digits at a time, each step one 128-bit product and remainder.
inline std::uint64_t residue_of_digits(std::string_view digits, std::uint64_t p) {
  __extension__ using Wide = unsigned __int128;
  std::uint64_t residue = 0;
  for (std::size_t i = 0; i < digits.size();) {
    std::uint64_t chunk = 0, scale = 1;
    for (std::size_t end = std::min(digits.size(), i + 18); i < end; ++i) {
      chunk = chunk * 10 + static_cast<std::uint64_t>(digits[i] - '0');
      scale *= 10;
    }
    residue = static_cast<std::uint64_t>((Wide{residue} * scale + chunk) % p);
  }
  return residue;
}

// Whether `text` can be the product of the digit strings a and b (a digit
// or more each) as spmul writes it, in time linear in their lengths:
// digits only, a.size() + b.size() - 1 of them or one more led by a
// nonzero digit, and the same value as a times b modulo each of
// residue_primes. A wrong text that passes differs from the product by a
// multiple of all three primes, so never when its wrong digits all lie
// among 18 places in a row: the difference is then d * 10^k with
// 0 < |d| < 10^18, which none of the primes divides.
inline bool agrees_with_product(std::string_view a, std::string_view b, std::string_view text) {
  __extension__ using Wide = unsigned __int128;
  std::size_t width = a.size() + b.size() - 1;
  if (text.size() != width && !(text.size() == width + 1 && text[0] != '0')) return false;
  if (!std::all_of(text.begin(), text.end(), textio::is_digit)) return false;
  return std::all_of(residue_primes.begin(), residue_primes.end(), [&](std::uint64_t p) {
    Wide product = Wide{residue_of_digits(a, p)} * residue_of_digits(b, p);
    return static_cast<std::uint64_t>(product % p) == residue_of_digits(text, p);
  });
}

}  // namespace digitmul
