#pragma once

#include <cstddef>
#include <cstdint>

#include "digitmul/points.h"
#include "threads/pool.h"

namespace digitmul {

// The roots of unity of the stages of a transform of `size` points modulo
// each transform prime: roots[len + j] = w^j in Montgomery form, where w
// has order 2 len; the stage of half-length len reads roots[len .. 2 len).
// Tables for short transforms are made once and shared; those of longer
// ones up to a few megabytes are made on the team and kept by the calling
// thread for its next products, until a longer one needs longer tables;
// the longest get a table of their own, freed with it, so that no table of
// hundreds of megabytes outlives its product. The primes take turns in
// that one table, as fresh memory costs time to fill.
class StageRoots {
 public:
  explicit StageRoots(std::size_t size);

  // The table for prime k, valid until the next call on this thread.
  const std::uint32_t* for_prime(std::size_t k, threads::Pool& team);

 private:
  std::size_t size_;
  Points own_;
};

}  // namespace digitmul
