/*
 * Runs each processor level's butterfly forms and the portable ones on copies of the same random
 * residues modulo one prime, and requires equal results. Sizes run from 4 to 1024 points, covering
 * every stage half-length, the last and first paired stages, the halves and the pointwise
 * products.
 */
#include "digitmul/butterflies.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace digitmul {
namespace {

constexpr Prime prime(2013265921);

std::vector<std::uint32_t> random_residues(std::mt19937& random, std::size_t size) {
  std::vector<std::uint32_t> residues(size);
  // Reducing modulo p keeps every residue in [0, p).
  for (auto& residue : residues) residue = static_cast<std::uint32_t>(random() % prime.p);
  // The extreme residues go in too.
  residues.front() = prime.p - 1;
  residues.back() = 0;
  return residues;
}

// The forms of `level` must give the portable forms' residues, stage by
// stage, for every half-length and for transforms too short to fill a
// vector.
void expect_portable_residues(numeric::CpuLevel level) {
  const Butterflies& portable = butterflies_for(numeric::CpuLevel::portable);
  const Butterflies& forms = butterflies_for(level);
  std::mt19937 random(21);
  for (std::size_t size : {4U, 8U, 16U, 32U, 1024U}) {
    const auto a = random_residues(random, size), b = random_residues(random, size);
    const auto w = random_residues(random, size / 2);
    // Both forms get this same value, so their results must agree whatever it is.
    const std::uint32_t quarter = w[1];
    auto expect_same = [&](auto run, const char* form) {
      // Each form works on its own copy of a, so both start from identical residues.
      auto from_portable = a, from_level = a;
      run(portable, from_portable.data());
      run(forms, from_level.data());
      EXPECT_EQ(from_portable, from_level)
          << form << ", " << size << " points, " << numeric::cpu_level_name(level);
    };
    // len starts at 4, so 4 points run no single stage; 1024 points run len 4 through 512.
    for (std::size_t len = 4; len < size; len *= 2) {
      expect_same(
          [&](const Butterflies& f, std::uint32_t* x) { f.forward_stage(x, size, len, w.data(), prime); },
          "forward stage");
      expect_same(
          [&](const Butterflies& f, std::uint32_t* x) { f.backward_stage(x, size, len, w.data(), prime); },
          "backward stage");
    }
    // The halves need a count that is a multiple of 8, and size / 2 first reaches 8 at 16 points.
    if (size >= 16) {
      expect_same([&](const Butterflies& f,
                      std::uint32_t* x) { f.forward_halves(x, x + size / 2, size / 2, w.data(), prime); },
                  "forward halves");
      expect_same([&](const Butterflies& f,
                      std::uint32_t* x) { f.backward_halves(x, x + size / 2, size / 2, w.data(), prime); },
                  "backward halves");
    }
    expect_same([&](const Butterflies& f, std::uint32_t* x) { f.forward_last(x, size, quarter, prime); },
                "last forward stages");
    expect_same([&](const Butterflies& f, std::uint32_t* x) { f.backward_first(x, size, quarter, prime); },
                "first backward stages");
    // The same value serves as the pointwise scale.
    expect_same(
        [&](const Butterflies& f, std::uint32_t* x) { f.pointwise(x, b.data(), size, quarter, prime); },
        "pointwise products");
  }
}

// Levels this processor lacks are left out.
TEST(Butterflies, FormsOfEveryLevelAgreeWithThePortableForms) {
  for (numeric::CpuLevel level : numeric::runnable_cpu_levels()) expect_portable_residues(level);
}

}  // namespace
}  // namespace digitmul
