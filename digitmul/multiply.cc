#include "digitmul/multiply.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "numeric/cpu.h"

namespace digitmul {
namespace {

// A 64-bit column sum holds 1844 products of two limbs, far more than a
// row-by-row product adds up.
static_assert(schoolbook_limit * (limb_base - 1ULL) * (limb_base - 1ULL) < UINT64_MAX - limb_base);

// Rows of the long operand times each limb of the short one, summed per
// column without carrying, then carried once. Four rows go together, so
// that each column is loaded and stored once for four limbs; the long
// operand is read from a copy with three zero limbs on each side, which
// lets the four rows run over one range without bounds checks. Inlined
// into one function per instruction set, which compiles the loops for it.
[[gnu::always_inline]] inline void schoolbook_rows(std::span<const std::uint32_t> longer,
                                                   std::span<const std::uint32_t> shorter, Limbs& product) {
  std::vector<std::uint64_t> columns(product.size(), 0);
  Limbs padded(longer.size() + 6, 0);
  std::copy(longer.begin(), longer.end(), padded.begin() + 3);
  const std::uint32_t* p = padded.data();
  std::size_t i = 0;
  for (; i + 4 <= shorter.size(); i += 4) {
    std::uint64_t d0 = shorter[i], d1 = shorter[i + 1], d2 = shorter[i + 2], d3 = shorter[i + 3];
    std::uint64_t* row = columns.data() + i;
    for (std::size_t j = 0; j < longer.size() + 3; ++j)
      row[j] += d0 * p[j + 3] + d1 * p[j + 2] + d2 * p[j + 1] + d3 * p[j];
  }
  for (; i < shorter.size(); ++i) {
    std::uint64_t digit = shorter[i];
    std::uint64_t* row = columns.data() + i;
    for (std::size_t j = 0; j < longer.size(); ++j) row[j] += digit * longer[j];
  }
  std::uint64_t carry = 0;
  for (std::size_t k = 0; k < product.size(); ++k) {
    carry += columns[k];
    product[k] = static_cast<std::uint32_t>(carry % limb_base);
    carry /= limb_base;
  }
}

#if defined(__x86_64__)
[[gnu::target("avx2")]] void schoolbook_avx2(std::span<const std::uint32_t> longer,
                                             std::span<const std::uint32_t> shorter, Limbs& product) {
  schoolbook_rows(longer, shorter, product);
}
#endif

// The row-by-row product in the widest form the chosen level runs.
void schoolbook(std::span<const std::uint32_t> longer, std::span<const std::uint32_t> shorter,
                Limbs& product) {
#if defined(__x86_64__)
  if (numeric::chosen_cpu_level() >= numeric::CpuLevel::avx2) {
    schoolbook_avx2(longer, shorter, product);
    return;
  }
#endif
  schoolbook_rows(longer, shorter, product);
}

// Adds `addend` into `sum`, carrying as far as needed; the total must fit.
void add_into(std::span<std::uint32_t> sum, const Limbs& addend) {
  std::uint32_t carry = 0;
  std::size_t k = 0;
  for (; k < addend.size() || carry != 0; ++k) {
    std::uint32_t value = sum[k] + (k < addend.size() ? addend[k] : 0) + carry;
    carry = value >= limb_base;
    sum[k] = carry != 0 ? value - limb_base : value;
  }
}

// Multiplies `longer` by a piece of the other operand of at most half the
// longest convolution, cutting `longer` into pieces that fit one.
void add_piece_products(std::span<const std::uint32_t> longer, std::span<const std::uint32_t> piece,
                        std::size_t transform_limit, std::span<std::uint32_t> product, threads::Pool& team) {
  // Transforms four times the piece wide keep most of each transform
  // useful when the operands differ much in length.
  std::size_t size = std::min({std::bit_ceil(longer.size() + piece.size() - 1),
                               4 * std::bit_ceil(piece.size()), 2 * transform_limit});
  std::size_t step = size - piece.size() + 1;
  for (std::size_t start = 0; start < longer.size(); start += step) {
    auto part = longer.subspan(start, std::min(step, longer.size() - start));
    add_into(product.subspan(start), convolve(part, piece, size, team, transform_limit));
  }
}

}  // namespace

Limbs multiply(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b, threads::Pool& team,
               std::size_t transform_limit) {
  if (a.size() < b.size()) std::swap(a, b);
  if (b.size() <= schoolbook_limit) {
    Limbs product(a.size() + b.size(), 0);
    schoolbook(a, b, product);
    return product;
  }
  if (a.size() + b.size() - 1 <= 2 * transform_limit)
    return convolve(a, b, std::bit_ceil(a.size() + b.size() - 1), team, transform_limit);
  Limbs product(a.size() + b.size(), 0);
  std::size_t piece = transform_limit;
  for (std::size_t start = 0; start < b.size(); start += piece) {
    add_piece_products(a, b.subspan(start, std::min(piece, b.size() - start)), transform_limit,
                       std::span(product).subspan(start), team);
  }
  return product;
}

}  // namespace digitmul
