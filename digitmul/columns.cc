#include "digitmul/columns.h"

#include <algorithm>
#include <array>

#include "digitmul/column_parts.h"
#include "numeric/cpu.h"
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

constexpr std::uint64_t base = limb_base;
constexpr std::size_t chunk_columns = std::size_t{1} << 16;

class Columns {
 public:
  Columns(const ColumnResidues& residues, std::size_t summed)
      : residues_(residues), summed_(summed), eight_(eight_columns_for(numeric::chosen_cpu_level())) {}

  // The parts of column i; none past the summed columns.
  ColumnParts parts(std::size_t i) const {
    if (i >= summed_) return {};
    return column_parts(residues_.residue(0, i), residues_.residue(1, i), residues_.residue(2, i));
  }

  // The parts of columns i to i + 7 at once, when they are summed and their
  // residues lie in one part, in one run backwards; false otherwise.
  bool eight_parts(std::size_t i, EightColumnParts& parts) const {
    const std::size_t points = residues_.points, offset = i % points;
    if (i + 8 > summed_ || offset == 0 || offset + 8 > points) return false;
    std::array<const std::uint32_t*, 3> backwards;
    for (std::size_t k = 0; k < backwards.size(); ++k)
      backwards[k] = residues_.parts[k][i / points].get() + (points - offset - 7);
    eight_(backwards, parts);
    return true;
  }

 private:
  const ColumnResidues& residues_;
  std::size_t summed_;
  EightColumns eight_;
};

// Limbs carried from zero: each takes c0 of its column, c1 of the one
// before and c2 of the one before that.
class Carry {
 public:
  Carry(const ColumnParts& two_before, const ColumnParts& one_before)
      : c2_two_before_(two_before.c2), c2_one_before_(one_before.c2), c1_one_before_(one_before.c1) {}

  std::uint32_t next_limb(std::uint64_t c0, std::uint64_t c1, std::uint64_t c2) {
    carry_ += c0 + c1_one_before_ + c2_two_before_;
    c2_two_before_ = c2_one_before_;
    c2_one_before_ = c2;
    c1_one_before_ = c1;
    auto limb = static_cast<std::uint32_t>(carry_ % base);
    carry_ /= base;
    return limb;
  }
  std::uint64_t out() const { return carry_; }

 private:
  std::uint64_t carry_ = 0, c2_two_before_, c2_one_before_, c1_one_before_;
};

// Limbs [first, end) carried from zero into product; returns the carry out.
std::uint64_t carry_chunk(const Columns& columns, std::size_t first, std::size_t end, Limbs& product) {
  Carry carry(first >= 2 ? columns.parts(first - 2) : ColumnParts{},
              first >= 1 ? columns.parts(first - 1) : ColumnParts{});
  EightColumnParts eight;
  for (std::size_t i = first; i < end;) {
    if (i + 8 <= end && columns.eight_parts(i, eight)) {
      for (std::size_t j = 0; j < 8; ++j)
        product[i + j] = carry.next_limb(eight.c0[j], eight.c1[j], eight.c2[j]);
      i += 8;
    } else {
      const ColumnParts here = columns.parts(i);
      product[i++] = carry.next_limb(here.c0, here.c1, here.c2);
    }
  }
  return carry.out();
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

Limbs carry_columns(const ColumnResidues& residues, std::size_t limbs, threads::Pool& team) {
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
