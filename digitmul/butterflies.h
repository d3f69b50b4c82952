#pragma once

#include <cstddef>
#include <cstdint>

#include "digitmul/modular.h"
#include "numeric/cpu.h"

namespace digitmul {

// The inner loops of the transforms, over `size` residues modulo `prime`
// (size a power of two, at least 4). Each comes in a portable form and, for
// x86-64 processors with AVX2, in one that works on eight points at once.
struct Butterflies {
  // One forward stage: in each block of 2 len points (len at least 4, w the
  // stage's len roots), x[j], y[j] <- x[j] + y[j], (x[j] - y[j]) w[j] for
  // the halves x and y.
  void (*forward_stage)(std::uint32_t* a, std::size_t size, std::size_t len, const std::uint32_t* w,
                        const Prime& prime);
  // The forward butterflies of one part of a block: x[j], y[j] <- x[j] +
  // y[j], (x[j] - y[j]) w[j] for j below `count`, a multiple of 8; big
  // blocks are shared out this way.
  void (*forward_halves)(std::uint32_t* x, std::uint32_t* y, std::size_t count, const std::uint32_t* w,
                         const Prime& prime);
  // The last two forward stages together, in groups of four points;
  // `quarter` is the fourth root of unity.
  void (*forward_last)(std::uint32_t* a, std::size_t size, std::uint32_t quarter, const Prime& prime);
  // The first two backward stages together, in groups of four points.
  void (*backward_first)(std::uint32_t* a, std::size_t size, std::uint32_t quarter, const Prime& prime);
  // One backward stage: x[j], y[j] <- x[j] + y[j] w[j], x[j] - y[j] w[j].
  void (*backward_stage)(std::uint32_t* a, std::size_t size, std::size_t len, const std::uint32_t* w,
                         const Prime& prime);
  // The backward butterflies of one part of a block, as forward_halves.
  void (*backward_halves)(std::uint32_t* x, std::uint32_t* y, std::size_t count, const std::uint32_t* w,
                          const Prime& prime);
  // a[i] <- a[i] b[i] scale
  void (*pointwise)(std::uint32_t* a, const std::uint32_t* b, std::size_t size, std::uint32_t scale,
                    const Prime& prime);
};

// The widest forms that `level` runs; the level must be one that this
// processor runs.
const Butterflies& butterflies_for(numeric::CpuLevel level);

}  // namespace digitmul
