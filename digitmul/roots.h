#pragma once

#include <cstddef>
#include <cstdint>

#include "digitmul/points.h"
#include "numeric/team.h"

namespace digitmul {

// The roots of unity of the stages of a transform of `size` points modulo
// transform prime k: roots[len + j] = w^j in Montgomery form, where w has
// order 2 len; the stage of half-length len reads roots[len .. 2 len).
// Tables for short transforms are made once and shared; a long transform
// gets a table of its own, made on the team and freed with it, so that no
// table of hundreds of megabytes outlives its product.
class StageRoots {
 public:
  StageRoots(std::size_t k, std::size_t size, numeric::Team& team);
  StageRoots(const StageRoots&) = delete;
  StageRoots& operator=(const StageRoots&) = delete;

  const std::uint32_t* data() const { return data_; }

 private:
  Points own_;
  const std::uint32_t* data_;
};

}  // namespace digitmul
