#include "digitmul/transform.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "digitmul/primes.h"
#include "digitmul/roots.h"
#include "numeric/cpu.h"

namespace digitmul {
namespace {

// Transforms shared out in cache blocks and in strips through groups of top
// stages must give the residues of the transform done in one block on the
// calling thread, for blocks small enough to need one, two and more groups,
// on teams of every size; and backward must undo forward.
TEST(Transform, GivesTheSameResiduesInBlocksAndStripsOnEveryTeam) {
  constexpr std::size_t size = std::size_t{1} << 14;
  const TransformPrime& field = transform_primes[1];
  threads::Pool alone(1);
  StageRoots roots(size);
  const TransformTools tools{field.prime, roots.for_prime(1, alone),
                             butterflies_for(numeric::chosen_cpu_level())};
  std::mt19937 random(41);
  std::vector<std::uint32_t> points(size);
  for (auto& point : points) point = static_cast<std::uint32_t>(random() % field.prime.p);

  std::vector<std::uint32_t> whole = points;
  forward_transform(whole.data(), size, tools, alone, size);
  for (std::size_t block : {8U, 64U, 512U, 4096U}) {
    for (unsigned threads = 1; threads <= 5; ++threads) {
      threads::Pool team(threads);
      std::vector<std::uint32_t> shared = points;
      forward_transform(shared.data(), size, tools, team, block);
      ASSERT_EQ(whole, shared) << "forward, blocks of " << block << ", " << threads << " threads";
      backward_transform(shared.data(), size, tools, team, block);
      // Backward gives size times each point, at the negated index.
      const std::uint32_t times_size = field.prime.to_montgomery(static_cast<std::uint32_t>(size));
      for (std::size_t n = 0; n < size; ++n) {
        ASSERT_EQ(field.prime.mul(points[n], times_size), shared[(size - n) % size])
            << "backward, point " << n << ", blocks of " << block << ", " << threads << " threads";
      }
    }
  }
}

}  // namespace
}  // namespace digitmul
