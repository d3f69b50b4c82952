#include "digitmul/columns.h"

#include <algorithm>

#include "numeric/divide_up.h"

// Each chunk of columns is put together and carried on its own, from a
// carry of zero; then the carry out of each chunk is added, in order, where
// the next chunk begins. Those carries are a few limbs long and rarely run
// on, so the serial part is short.

namespace digitmul {
namespace {

__extension__ using Wide = unsigned __int128;

constexpr std::uint64_t p0 = transform_primes[0].prime.p, p1 = transform_primes[1].prime.p,
                        p2 = transform_primes[2].prime.p;
constexpr std::uint64_t p0p1 = p0 * p1;

// A column sum counts at most one product of limbs per point of the
// largest transform's twice-as-long product.
static_assert(Wide{largest_transform} * (limb_base - 1) * (limb_base - 1) < Wide{p0p1} * p2,
              "a column sum must stay below the product of the primes");

constexpr std::size_t chunk_columns = std::size_t{1} << 16;

// a^-1 modulo a prime m below 2^32.
constexpr std::uint64_t inverse(std::uint64_t a, std::uint64_t m) {
  std::uint64_t result = 1;
  for (std::uint64_t e = m - 2, f = a % m; e > 0; e >>= 1, f = f * f % m) {
    if (e & 1) result = result * f % m;
  }
  return result;
}

// The column from its three residues, by the Chinese remainder theorem.
Wide column_value(std::uint64_t r0, std::uint64_t r1, std::uint64_t r2) {
  constexpr std::uint64_t inverse_p0_mod_p1 = inverse(p0, p1), inverse_p0p1_mod_p2 = inverse(p0p1 % p2, p2);
  std::uint64_t y1 = (r1 + p1 - r0 % p1) * inverse_p0_mod_p1 % p1;
  std::uint64_t x01 = r0 + p0 * y1;  // the column modulo p0 * p1
  std::uint64_t y2 = (r2 + p2 - x01 % p2) * inverse_p0p1_mod_p2 % p2;
  return x01 + Wide{p0p1} * y2;
}

// carry mod limb_base, leaving carry / limb_base in carry; the division
// goes in two halves, each within 64 bits.
std::uint32_t take_limb(Wide& carry) {
  auto high = static_cast<std::uint64_t>(carry >> 32);
  std::uint64_t low = (high % limb_base) << 32 | static_cast<std::uint32_t>(carry);
  carry = Wide{high / limb_base} << 32 | low / limb_base;
  return static_cast<std::uint32_t>(low % limb_base);
}

// Columns [first, end) carried from zero into product; returns the carry out.
Wide carry_chunk(const ColumnResidues& columns, std::size_t first, std::size_t end, Limbs& product) {
  const std::size_t points = columns.points;
  Wide carry = 0;
  for (std::size_t i = first; i < end; ++i) {
    const std::size_t part = i / points, at = (points - i % points) & (points - 1);
    carry += column_value(columns.parts[0][part][at], columns.parts[1][part][at], columns.parts[2][part][at]);
    product[i] = take_limb(carry);
  }
  return carry;
}

// Adds carry into product from limb `at` on.
void add_carry(Wide carry, std::size_t at, Limbs& product) {
  for (; carry != 0; ++at) {
    carry += product[at];
    product[at] = take_limb(carry);
  }
}

}  // namespace

Limbs carry_columns(const ColumnResidues& columns, std::size_t limbs, numeric::Team& team) {
  // Chunks set every limb but the top one, which takes the last carry.
  Limbs product(limbs);
  product.back() = 0;
  const std::size_t summed = limbs - 1, chunks = numeric::divide_up(summed, chunk_columns);
  std::vector<Wide> carries(chunks);
  team.run(chunks, [&](std::size_t c) {
    carries[c] = carry_chunk(columns, c * chunk_columns, std::min(summed, (c + 1) * chunk_columns), product);
  });
  for (std::size_t c = 0; c < chunks; ++c)
    add_carry(carries[c], std::min(summed, (c + 1) * chunk_columns), product);
  return product;
}

}  // namespace digitmul
