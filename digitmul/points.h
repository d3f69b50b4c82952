#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace digitmul {

struct FreePoints {
  void operator()(std::uint32_t* points) const { std::free(points); }
};

// Room for the points of a transform, not set to anything.
using Points = std::unique_ptr<std::uint32_t[], FreePoints>;

// Room for `count` points. Long arrays come on huge pages where the system
// offers them: a product of 10^7 digits fills some 150 MB of fresh memory,
// and taking it 4 KB at a time cost a quarter of the product's time here.
Points allocate_points(std::size_t count);

}  // namespace digitmul
