#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "digitmul/column_parts.h"
#include "digitmul/loop.h"
#include "digitmul/multiply.h"
#include "digitmul/primes.h"
#include "numeric/cpu.h"
#include "testkit/run_in_memory.h"

namespace digitmul {
namespace {

struct Pair {
  std::size_t first_digits;
  std::size_t second_digits;
  bool nines;  // column sums as large as they get
};

// Row by row on both sides of the limit, then through transforms, with
// operands of equal and of very different lengths.
constexpr std::size_t edge = schoolbook_limit * limb_digits;
constexpr Pair pairs[] = {
    {3000, 600, false},    {600, 600, true},     {edge, edge, false},        {edge + 9, edge + 9, true},
    {40000, 30000, false}, {25000, 25000, true}, {60000, edge + 100, false}, {edge + 100, 50000, true},
};

std::string input_of_pairs() {
  std::mt19937 random(31);
  std::string input;
  for (const Pair& pair : pairs) {
    for (std::size_t digits : {pair.first_digits, pair.second_digits}) {
      for (std::size_t i = 0; i < digits; ++i)
        input += pair.nines ? '9' : static_cast<char>('0' + random() % 10);
      input += '\n';
    }
  }
  return input;
}

// The whole loop under each level forced in turn writes the same bytes as
// under the portable one. Levels this processor lacks are left out.
TEST(Kernels, WriteTheSameProductsAtEveryLevel) {
  const std::string input = input_of_pairs();
  std::string portable;
  for (numeric::CpuLevel level : numeric::runnable_cpu_levels()) {
    numeric::CpuLevelLimit limit(level);
    testkit::MemoryRun run = testkit::run_in_memory(multiply_pairs, input);
    ASSERT_FALSE(run.error) << run.error->message;
    ASSERT_EQ(std::size(pairs), static_cast<std::size_t>(std::count(run.out.begin(), run.out.end(), '\n')));
    if (level == numeric::CpuLevel::portable) portable = run.out;
    auto differ = std::mismatch(portable.begin(), portable.end(), run.out.begin(), run.out.end());
    EXPECT_TRUE(differ.first == portable.end() && differ.second == run.out.end())
        << numeric::cpu_level_name(level) << " differs from byte " << differ.first - portable.begin();
  }
}

__extension__ using Wide = unsigned __int128;

// Every form of eight columns at once gives, for residues anywhere in
// [0, p) (the extremes too), the parts of the one number below the
// product of the primes that has those residues.
TEST(Kernels, PutTogetherEachColumnFromItsResidues) {
  std::mt19937 random(41);
  std::array<std::array<std::uint32_t, 8>, 3> residues;
  for (std::size_t round = 0; round < 2000; ++round) {
    for (std::size_t k = 0; k < 3; ++k) {
      const std::uint32_t p = transform_primes[k].prime.p;
      const std::array<std::uint32_t, 3> extremes{0, 1, p - 1};
      for (std::uint32_t& r : residues[k])
        r = round < 3 ? extremes[round] : static_cast<std::uint32_t>(random() % p);
      if (round % 5 == 4) residues[k][round % 8] = extremes[random() % 3];
    }
    const Wide primes =
        Wide{transform_primes[0].prime.p} * transform_primes[1].prime.p * transform_primes[2].prime.p;
    for (numeric::CpuLevel level : numeric::runnable_cpu_levels()) {
      EightColumnParts parts;
      eight_columns_for(level)({residues[0].data(), residues[1].data(), residues[2].data()}, parts);
      for (std::size_t j = 0; j < 8; ++j) {
        const Wide value =
            parts.c0[j] + Wide{parts.c1[j]} * limb_base + Wide{parts.c2[j]} * limb_base * limb_base;
        ASSERT_LT(value, primes) << numeric::cpu_level_name(level);
        for (std::size_t k = 0; k < 3; ++k)
          ASSERT_EQ(residues[k][7 - j], value % transform_primes[k].prime.p)
              << "column " << j << " modulo prime " << k << ", " << numeric::cpu_level_name(level);
      }
    }
  }
}

}  // namespace
}  // namespace digitmul
