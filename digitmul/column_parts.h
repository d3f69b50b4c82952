#pragma once

#include <array>
#include <cstdint>

#include "numeric/cpu.h"

namespace digitmul {

// A column sum put together from its residues modulo the three transform
// primes (the Chinese remainder theorem), as c0 + c1 B + c2 B^2 with B the
// limb base and each part within 64 bits.
struct ColumnParts {
  std::uint64_t c0 = 0, c1 = 0, c2 = 0;
};

ColumnParts column_parts(std::uint32_t r0, std::uint32_t r1, std::uint32_t r2);

// The parts of eight consecutive columns, the first column's in element 0.
struct EightColumnParts {
  std::array<std::uint64_t, 8> c0, c1, c2;
};

// Puts together eight consecutive columns whose residues lie backwards, as
// the backward transforms leave them: the residue of column j of the eight
// modulo prime k at residues[k][7 - j].
using EightColumns = void (*)(const std::array<const std::uint32_t*, 3>& residues, EightColumnParts& parts);

// The widest form that `level` runs, one column at a time or, for x86-64
// processors with AVX2, eight at once.
EightColumns eight_columns_for(numeric::CpuLevel level);

}  // namespace digitmul
