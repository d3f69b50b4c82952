#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "commonseq/loop.h"
#include "numeric/cpu.h"
#include "testkit/run_in_memory.h"

namespace commonseq {
namespace {

struct Pair {
  std::size_t first_bytes;
  std::size_t second_bytes;
  // Bytes from 255 down, at most 200 of them, which keeps clear of '\0',
  // '\n', '\r' and '#'. With one, every byte matches and carries run the
  // whole row.
  unsigned alphabet;
};

// Rows of two words and less stay in registers; the others, some a whole
// number of vector blocks wide and some not, go through the row kernel.
constexpr Pair pairs[] = {
    {100, 120, 4}, {3000, 3500, 2}, {4096, 4096, 26}, {4100, 2900, 200}, {3333, 5000, 1}, {513, 6000, 4},
};

std::string input_of_pairs() {
  std::mt19937 random(41);
  std::string input;
  for (const Pair& pair : pairs) {
    for (std::size_t bytes : {pair.first_bytes, pair.second_bytes}) {
      for (std::size_t i = 0; i < bytes; ++i) input += static_cast<char>(255 - random() % pair.alphabet);
      input += '\n';
    }
  }
  return input + "#\n";
}

// The whole loop under each level forced in turn writes the same bytes as
// under the portable one. Levels this processor lacks are left out.
TEST(Kernels, WriteTheSameLengthsAtEveryLevel) {
  const std::string input = input_of_pairs();
  std::string portable;
  for (numeric::CpuLevel level : numeric::runnable_cpu_levels()) {
    numeric::CpuLevelLimit limit(level);
    testkit::MemoryRun run = testkit::run_in_memory(compare_pairs, input);
    ASSERT_FALSE(run.error) << run.error->message;
    ASSERT_EQ(std::size(pairs), static_cast<std::size_t>(std::count(run.out.begin(), run.out.end(), '\n')));
    if (level == numeric::CpuLevel::portable) portable = run.out;
    EXPECT_EQ(portable, run.out) << numeric::cpu_level_name(level);
  }
}

}  // namespace
}  // namespace commonseq
