#include "digitmul/columns.h"

#include <algorithm>

#include "numeric/divide_up.h"

// Each column is put together from its residues as c0 + c1 B + c2 B^2 (B
// the limb base), each part within 64 bits and found from that column
// alone. Limb i then takes c0 of column i, c1 of column i - 1 and c2 of
// column i - 2, and a carry within 64 bits: one division by a constant a
// limb is all that waits on the limb before. Each chunk of limbs is carried
// from zero on its own; then the carry out of each chunk is added, in
// order, where the next chunk begins. Those carries are a few limbs long
// and rarely run on, so the serial part is short.

namespace digitmul {
namespace {

__extension__ using Wide = unsigned __int128;

constexpr std::uint64_t p0 = transform_primes[0].prime.p, p1 = transform_primes[1].prime.p,
                        p2 = transform_primes[2].prime.p;
constexpr std::uint64_t p0p1 = p0 * p1;
constexpr std::uint64_t base = limb_base;

// A column sum counts at most one product of limbs per point of the
// largest transform's twice-as-long product.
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

constexpr std::size_t chunk_columns = std::size_t{1} << 16;

// a^-1 modulo a prime m below 2^32.
constexpr std::uint64_t inverse(std::uint64_t a, std::uint64_t m) {
  std::uint64_t result = 1;
  for (std::uint64_t e = m - 2, f = a % m; e > 0; e >>= 1, f = f * f % m) {
    if (e & 1) result = result * f % m;
  }
  return result;
}

// A column's value r0 + p0 y1 + p0 p1 y2 (the Chinese remainder theorem)
// as c0 + c1 B + c2 B^2.
struct ColumnParts {
  std::uint64_t c0 = 0, c1 = 0, c2 = 0;
};

ColumnParts column_parts(std::uint64_t r0, std::uint64_t r1, std::uint64_t r2) {
  constexpr std::uint64_t inverse_p0_mod_p1 = inverse(p0, p1), inverse_p0p1_mod_p2 = inverse(p0p1 % p2, p2);
  std::uint64_t y1 = (r1 + p1 - r0 % p1) * inverse_p0_mod_p1 % p1;
  std::uint64_t x01 = r0 + p0 * y1;  // the column modulo p0 * p1
  std::uint64_t y2 = (r2 + p2 - x01 % p2) * inverse_p0p1_mod_p2 % p2;
  return {r0 + y1 * p0_low + y2 * p0p1_low, y1 * p0_high + y2 * p0p1_middle, y2 * p0p1_high};
}

class Columns {
 public:
  Columns(const ColumnResidues& residues, std::size_t summed) : residues_(residues), summed_(summed) {}

  // The parts of column i; none past the summed columns.
  ColumnParts parts(std::size_t i) const {
    if (i >= summed_) return {};
    return column_parts(residues_.residue(0, i), residues_.residue(1, i), residues_.residue(2, i));
  }

 private:
  const ColumnResidues& residues_;
  std::size_t summed_;
};

// Limbs [first, end) carried from zero into product; returns the carry out.
std::uint64_t carry_chunk(const Columns& columns, std::size_t first, std::size_t end, Limbs& product) {
  ColumnParts two_before = first >= 2 ? columns.parts(first - 2) : ColumnParts{};
  ColumnParts one_before = first >= 1 ? columns.parts(first - 1) : ColumnParts{};
  std::uint64_t carry = 0;
  for (std::size_t i = first; i < end; ++i) {
    const ColumnParts here = columns.parts(i);
    carry += here.c0 + one_before.c1 + two_before.c2;
    product[i] = static_cast<std::uint32_t>(carry % base);
    carry /= base;
    two_before = one_before;
    one_before = here;
  }
  return carry;
}

// Adds carry into product from limb `at` on.
void add_carry(std::uint64_t carry, std::size_t at, Limbs& product) {
  for (; carry != 0; ++at) {
    carry += product[at];
    product[at] = static_cast<std::uint32_t>(carry % base);
    carry /= base;
  }
}

}  // namespace

Limbs carry_columns(const ColumnResidues& residues, std::size_t limbs, numeric::Team& team) {
  // Every column but the top one is summed; the top limb takes what the
  // columns below carry into it.
  Limbs product(limbs);
  const Columns columns(residues, limbs - 1);
  const std::size_t chunks = numeric::divide_up(limbs, chunk_columns);
  std::vector<std::uint64_t> carries(chunks);
  team.run(chunks, [&](std::size_t c) {
    carries[c] = carry_chunk(columns, c * chunk_columns, std::min(limbs, (c + 1) * chunk_columns), product);
  });
  for (std::size_t c = 0; c + 1 < chunks; ++c) add_carry(carries[c], (c + 1) * chunk_columns, product);
  return product;
}

}  // namespace digitmul
