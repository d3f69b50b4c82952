#pragma once

#include <cstddef>
#include <cstdint>

#include "digitmul/butterflies.h"
#include "digitmul/modular.h"
#include "threads/pool.h"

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
// which spares a second table of roots. Transforms longer than `block`
// points (a power of two, at least 8: the points that stay in the cache
// together) are shared out on the team; tests lower the block to reach
// every way of doing so with short transforms.
inline constexpr std::size_t cache_block = std::size_t{1} << 15;
void forward_transform(std::uint32_t* a, std::size_t size, const TransformTools& tools, threads::Pool& team,
                       std::size_t block = cache_block);
void backward_transform(std::uint32_t* a, std::size_t size, const TransformTools& tools, threads::Pool& team,
                        std::size_t block = cache_block);

// The same transforms in parts, so that one task can take a block of
// several arrays through their low stages and more while it is in the
// cache: forward, the top stages (those of half-length `block` and more;
// `block` at most `size`), then every block through the rest; backward,
// every block through its stages, then the top stages.
void forward_top(std::uint32_t* a, std::size_t size, const TransformTools& tools, threads::Pool& team,
                 std::size_t block);
void forward_block(std::uint32_t* a, std::size_t block, const TransformTools& tools);
void backward_block(std::uint32_t* a, std::size_t block, const TransformTools& tools);
void backward_top(std::uint32_t* a, std::size_t size, const TransformTools& tools, threads::Pool& team,
                  std::size_t block);

}  // namespace digitmul
