#pragma once

#include <cstddef>
#include <cstdint>

#include "digitmul/butterflies.h"
#include "digitmul/modular.h"
#include "numeric/team.h"

namespace digitmul {

// What a transform works with: the prime, its stage roots (see
// StageRoots) and the butterflies of the chosen processor level.
struct TransformTools {
  const Prime& prime;
  const std::uint32_t* roots;
  const Butterflies& butterflies;
};

// Transforms the `size` points at `a` (a power of two, at least 4) in
// place, forward by decimation in frequency and backward in time, so
// neither needs a bit-reversal pass. Backward uses the forward roots: it
// transforms with every index negated, point n landing on point size - n,
// which spares a second table of roots. Long transforms are shared out
// on the team.
void forward_transform(std::uint32_t* a, std::size_t size, const TransformTools& tools, numeric::Team& team);
void backward_transform(std::uint32_t* a, std::size_t size, const TransformTools& tools, numeric::Team& team);

}  // namespace digitmul
