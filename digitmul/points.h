#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "numeric/unset_memory.h"

namespace digitmul {

struct FreePoints {
  std::size_t count = 0;
  void operator()(std::uint32_t* points) const {
    numeric::release_unset(points, count * sizeof(std::uint32_t));
  }
};

// Room for the points of a transform, not set to anything.
using Points = std::unique_ptr<std::uint32_t[], FreePoints>;

inline Points allocate_points(std::size_t count) {
  return Points(static_cast<std::uint32_t*>(numeric::allocate_unset(count * sizeof(std::uint32_t))),
                FreePoints{count});
}

}  // namespace digitmul
