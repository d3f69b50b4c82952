#include "digitmul/transform.h"

#include <algorithm>
#include <bit>

// A stage of a long transform is one pass over memory far larger than the
// caches, and there are tens of stages. So the stages go in three kinds of
// passes. The low stages, whose blocks fit in the cache, run block by block,
// every stage of a block in one task. The top stages run in groups of up to
// six: a group's butterflies pair points some whole rows apart (a row being
// as long as the last stage's half-block), so a strip of a few hundred
// columns through all the rows of a block goes through every stage of the
// group in one task, from the cache. A transform of one block runs alone on
// the calling thread, as short products always did.

namespace digitmul {
namespace {

constexpr std::size_t group_stages = 6;
constexpr std::size_t strip_width = 512;

// The stages of half-lengths top, top / 2, ... (`stages` of them; forward
// from the top down, backward from the bottom up), strip by strip.
template <bool Forward>
void strip_stages(std::uint32_t* a, std::size_t size, std::size_t top, std::size_t stages,
                  const TransformTools& tools, threads::Pool& team) {
  const std::size_t row = top >> (stages - 1), rows = std::size_t{1} << stages;
  const std::size_t width = std::min(strip_width, row), strips = row / width;
  team.run(size / (2 * top) * strips, [&](std::size_t task) {
    std::uint32_t* block = a + task / strips * 2 * top;
    const std::size_t column = task % strips * width;
    for (std::size_t s = 0; s < stages; ++s) {
      const std::size_t apart = std::size_t{1} << (Forward ? stages - 1 - s : s);  // rows
      const std::uint32_t* w = tools.roots + apart * row + column;
      for (std::size_t r = 0; r < rows; ++r) {
        if ((r & apart) != 0) continue;
        std::uint32_t* x = block + r * row + column;
        std::uint32_t* y = x + apart * row;
        const std::uint32_t* root = w + (r & (apart - 1)) * row;
        if constexpr (Forward) {
          tools.butterflies.forward_halves(x, y, width, root, tools.prime);
        } else {
          tools.butterflies.backward_halves(x, y, width, root, tools.prime);
        }
      }
    }
  });
}

// How many top stages the group starting at half-length `len` takes.
std::size_t group_size(std::size_t len, std::size_t block) {
  return std::min<std::size_t>(group_stages, std::bit_width(len / block));
}

}  // namespace

void forward_block(std::uint32_t* a, std::size_t block, const TransformTools& tools) {
  for (std::size_t len = block / 2; len >= 4; len /= 2)
    tools.butterflies.forward_stage(a, block, len, tools.roots + len, tools.prime);
  tools.butterflies.forward_last(a, block, tools.roots[3], tools.prime);
}

void backward_block(std::uint32_t* a, std::size_t block, const TransformTools& tools) {
  tools.butterflies.backward_first(a, block, tools.roots[3], tools.prime);
  for (std::size_t len = 4; len < block; len *= 2)
    tools.butterflies.backward_stage(a, block, len, tools.roots + len, tools.prime);
}

void forward_top(std::uint32_t* a, std::size_t size, const TransformTools& tools, threads::Pool& team,
                 std::size_t block) {
  for (std::size_t len = size / 2; len >= block;) {
    const std::size_t stages = group_size(len, block);
    strip_stages<true>(a, size, len, stages, tools, team);
    len >>= stages;
  }
}

void backward_top(std::uint32_t* a, std::size_t size, const TransformTools& tools, threads::Pool& team,
                  std::size_t block) {
  // The groups of the forward transform, in reverse order.
  std::size_t tops[64], groups = 0;
  for (std::size_t len = size / 2; len >= block; len >>= group_size(len, block)) tops[groups++] = len;
  while (groups > 0) {
    const std::size_t len = tops[--groups];
    strip_stages<false>(a, size, len, group_size(len, block), tools, team);
  }
}

void forward_transform(std::uint32_t* a, std::size_t size, const TransformTools& tools, threads::Pool& team,
                       std::size_t block) {
  block = std::min(size, block);
  forward_top(a, size, tools, team, block);
  team.run(size / block, [&](std::size_t i) { forward_block(a + i * block, block, tools); });
}

void backward_transform(std::uint32_t* a, std::size_t size, const TransformTools& tools, threads::Pool& team,
                        std::size_t block) {
  block = std::min(size, block);
  team.run(size / block, [&](std::size_t i) { backward_block(a + i * block, block, tools); });
  backward_top(a, size, tools, team, block);
}

}  // namespace digitmul
