#include "digitmul/convolution.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <memory>

#include "digitmul/butterflies.h"
#include "digitmul/columns.h"
#include "digitmul/points.h"
#include "digitmul/roots.h"
#include "digitmul/transform.h"
#include "numeric/cpu.h"
#include "numeric/divide_up.h"

// The product is computed modulo three primes and put together by the
// Chinese remainder theorem (columns.cc).
//
// A product P of up to 2m columns, too long for a transform of m points,
// is found from two cyclic convolutions of m points: P mod (x^m - 1), and
// P mod (x^m - c) with c = g^m for the generator g, which is the cyclic
// convolution of the operands weighted by g^i, unweighted. With P = L + x^m
// H, the first is L + H and the second L + c H, which give H and L. So the
// primes need only 2^26 to divide p - 1 for products of 2^27 limbs.
//
// When P has only a little more than m columns, H is found more cheaply:
// its columns are the top columns of the product of the operands' top
// limbs alone, a product under half as long, so P mod (x^m - 1) and that
// short product give L and H for about 1.25 to 1.5 transforms of m points
// instead of 2.

namespace digitmul {
namespace {

// Points handled by one task in the passes over all points.
constexpr std::size_t part_points = std::size_t{1} << 16;

// Products of successive powers: eight interleaved chains, as one chain
// would wait on each product in turn.
class Powers {
 public:
  // base^first, base^(first + 1), ... in Montgomery form; `base` in plain form.
  Powers(const Prime& prime, std::uint32_t base, std::uint64_t first) : prime_(prime) {
    const std::uint32_t step = prime.to_montgomery(base);
    next_[0] = prime.to_montgomery(prime.power(base, first));
    for (std::size_t j = 1; j < 8; ++j) next_[j] = prime.mul(next_[j - 1], step);
    step8_ = prime.to_montgomery(prime.power(base, 8));
  }
  std::uint32_t take() {
    std::uint32_t power = next_[slot_];
    next_[slot_] = prime_.mul(power, step8_);
    slot_ = (slot_ + 1) & 7;
    return power;
  }

 private:
  const Prime& prime_;
  std::uint32_t next_[8];
  std::uint32_t step8_;
  std::size_t slot_ = 0;
};

// out[j] = the sum of a[i] weight^i over i = j mod m, for j < m.
void fold(std::span<const std::uint32_t> a, std::uint32_t* out, std::size_t m, std::uint32_t weight,
          const Prime& prime, threads::Pool& team) {
  team.run(numeric::divide_up(m, part_points), [&](std::size_t part) {
    const std::size_t first = part * part_points, count = std::min(part_points, m - first);
    std::fill_n(out + first, count, 0);
    for (std::size_t start = first; start < a.size(); start += m) {
      const std::size_t end = std::min(a.size(), start + count);
      std::uint32_t* column = out + first - start;
      if (weight == 1) {
        for (std::size_t i = start; i < end; ++i) column[i] = prime.add(column[i], a[i]);
      } else {
        Powers powers(prime, weight, start);
        for (std::size_t i = start; i < end; ++i)
          column[i] = prime.add(column[i], prime.mul(a[i], powers.take()));
      }
    }
  });
}

// The cyclic convolution of a and b weighted by weight^i (1 for none),
// modulo one prime and not yet unweighted, in the order backward_transform
// leaves. Each cache block of both transforms goes through its low forward
// stages, the pointwise products and the low backward stages in one task,
// from the cache.
Points convolve_cyclic(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b, std::size_t m,
                       std::uint32_t weight, const TransformTools& tools, std::uint32_t* scratch,
                       threads::Pool& team) {
  const Prime& prime = tools.prime;
  const std::size_t block = std::min(m, cache_block);
  Points fa = allocate_points(m);
  std::uint32_t* fb = scratch;  // the transform of b
  fold(a, fa.get(), m, weight, prime, team);
  fold(b, fb, m, weight, prime, team);
  forward_top(fa.get(), m, tools, team, block);
  forward_top(fb, m, tools, team, block);
  // Each pointwise product loses a factor 2^32; the scale 2^64 / m
  // restores it and divides by the transform size.
  const std::uint32_t scale = prime.mul(prime.power(static_cast<std::uint32_t>(m % prime.p), prime.p - 2),
                                        prime.to_montgomery(prime.r2));
  team.run(m / block, [&](std::size_t i) {
    std::uint32_t* x = fa.get() + i * block;
    std::uint32_t* y = fb + i * block;
    forward_block(x, block, tools);
    forward_block(y, block, tools);
    tools.butterflies.pointwise(x, y, block, scale, prime);
    backward_block(x, block, tools);
  });
  backward_top(fa.get(), m, tools, team, block);
  return fa;
}

// From u = L + H and the weighted v = L + c H (still to be multiplied by
// g^-i), L into u and H into v.
void separate_halves(std::uint32_t* u, std::uint32_t* v, std::size_t m, std::uint32_t generator,
                     const Prime& prime, threads::Pool& team) {
  const std::uint32_t inverse_generator = prime.power(generator, prime.p - 2);
  const std::uint32_t c = prime.power(generator, m);
  const std::uint32_t inverse_one_less_c = prime.to_montgomery(prime.power(prime.sub(1, c), prime.p - 2));
  team.run(numeric::divide_up(m, part_points), [&](std::size_t part) {
    const std::size_t first = part * part_points, end = std::min(m, first + part_points);
    Powers unweights(prime, inverse_generator, first);
    for (std::size_t i = first; i < end; ++i) {
      const std::size_t at = (m - i) & (m - 1);
      const std::uint32_t weighted = prime.mul(v[at], unweights.take());
      const std::uint32_t high = prime.mul(prime.sub(u[at], weighted), inverse_one_less_c);
      u[at] = prime.sub(u[at], high);
      v[at] = high;
    }
  });
}

// The columns modulo every prime, from `parts` cyclic convolutions of m
// points each; the roots and the scratch points go before the columns are
// carried.
ColumnResidues cyclic_residues(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b,
                               std::size_t m, std::size_t parts, threads::Pool& team) {
  const Butterflies& butterflies = butterflies_for(numeric::chosen_cpu_level());
  ColumnResidues columns{m, {}};
  StageRoots roots(m);
  const Points scratch = allocate_points(m);
  for (std::size_t k = 0; k < transform_primes.size(); ++k) {
    const auto& [prime, generator] = transform_primes[k];
    const TransformTools tools{prime, roots.for_prime(k, team), butterflies};
    auto& residues = columns.parts[k];
    residues.push_back(convolve_cyclic(a, b, m, 1, tools, scratch.get(), team));
    if (parts == 2) {
      residues.push_back(convolve_cyclic(a, b, m, generator, tools, scratch.get(), team));
      separate_halves(residues[0].get(), residues[1].get(), m, generator, prime, team);
    }
  }
  return columns;
}

// The operands' limbs that reach the columns from m on: limb i of a meets
// limb j of b in column i + j, so those columns take only the top limbs of
// each, and column m + s is column s + `offset` of their product.
struct TopLimbs {
  std::span<const std::uint32_t> a, b;
  std::size_t offset = 0;
};

TopLimbs top_limbs(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b, std::size_t m) {
  const std::size_t skip_a = m + 1 > b.size() ? m + 1 - b.size() : 0;
  const std::size_t skip_b = m + 1 > a.size() ? m + 1 - a.size() : 0;
  return {a.subspan(skip_a), b.subspan(skip_b), m - skip_a - skip_b};
}

ColumnResidues column_residues(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b,
                               std::size_t size, threads::Pool& team, std::size_t transform_limit);

// The columns of a product of more than m columns from P mod (x^m - 1) and
// the product of the top limbs: H from the one, then L = (L + H) - H.
ColumnResidues split_at_top(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b, std::size_t m,
                            const TopLimbs& top, threads::Pool& team, std::size_t transform_limit) {
  ColumnResidues columns = cyclic_residues(a, b, m, 1, team);
  const std::size_t top_columns = top.a.size() + top.b.size() - 1;
  const ColumnResidues high = column_residues(
      top.a, top.b, std::max<std::size_t>(4, std::bit_ceil(top_columns)), team, transform_limit);
  const std::size_t high_columns = a.size() + b.size() - 1 - m;
  for (std::size_t k = 0; k < transform_primes.size(); ++k) {
    const Prime& prime = transform_primes[k].prime;
    std::uint32_t* low = columns.parts[k][0].get();
    std::uint32_t* upper = columns.parts[k].emplace_back(allocate_points(m)).get();
    team.run(numeric::divide_up(high_columns, part_points), [&](std::size_t part) {
      const std::size_t first = part * part_points, end = std::min(high_columns, first + part_points);
      for (std::size_t s = first; s < end; ++s) {
        const std::size_t at = (m - s) & (m - 1);
        upper[at] = high.residue(k, s + top.offset);
        low[at] = prime.sub(low[at], upper[at]);
      }
    });
  }
  return columns;
}

// The columns of the product of a and b, at most `size` of them (a power of
// two, at most twice the limit). A product whose top limbs' product takes
// at most a quarter of the size splits at the top, which takes less time
// and memory than two transforms of half the size.
ColumnResidues column_residues(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b,
                               std::size_t size, threads::Pool& team, std::size_t transform_limit) {
  const std::size_t m = size / 2;
  if (a.size() + b.size() - 1 > m && m >= 4) {
    const TopLimbs top = top_limbs(a, b, m);
    if (top.a.size() + top.b.size() - 1 <= m / 2) return split_at_top(a, b, m, top, team, transform_limit);
  }
  if (size > transform_limit) return cyclic_residues(a, b, m, 2, team);
  return cyclic_residues(a, b, size, 1, team);
}

}  // namespace

Limbs convolve(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b, std::size_t size,
               threads::Pool& team, std::size_t transform_limit) {
  assert(size >= 4 && a.size() + b.size() - 1 <= size && size <= 2 * transform_limit &&
         transform_limit <= largest_transform);
  return carry_columns(column_residues(a, b, size, team, transform_limit), a.size() + b.size(), team);
}

}  // namespace digitmul
