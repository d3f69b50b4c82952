#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "digitmul/limbs.h"
#include "digitmul/points.h"
#include "digitmul/primes.h"
#include "threads/pool.h"

namespace digitmul {

// The column sums of a product modulo each transform prime, as they come
// out of the backward transforms: one or more parts of `points` residues
// each, column i in part i / points at index (points - i % points) mod
// points (see backward_transform).
struct ColumnResidues {
  std::size_t points = 0;
  std::array<std::vector<Points>, transform_primes.size()> parts;

  // Column i modulo prime k.
  std::uint32_t residue(std::size_t k, std::size_t i) const {
    return parts[k][i / points][(points - i % points) & (points - 1)];
  }
};

// The first `limbs` limbs of the number whose columns these are, put
// together from the residues and carried, in chunks on the team. The
// column sums must stay below the product of the primes and the number
// must fit in `limbs` limbs.
Limbs carry_columns(const ColumnResidues& columns, std::size_t limbs, threads::Pool& team);

}  // namespace digitmul
