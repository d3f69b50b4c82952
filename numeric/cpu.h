#pragma once

#include <vector>

namespace numeric {

// The instruction sets that kernels are written for, in order: each level
// includes the ones below it. avx512 is AVX-512 Foundation.
enum class CpuLevel { portable, avx2, avx512 };

// The highest level this processor runs, detected once; portable where the
// build is not for x86-64.
CpuLevel supported_cpu_level();

// The level that kernels are picked for, cheap enough to ask for each
// operation: the supported one unless a test lowered it.
CpuLevel chosen_cpu_level();

// Kernels picked after the call use at most `level` (and never more than the
// supported level): for tests, which force each kernel in turn.
void limit_cpu_level(CpuLevel level);

// Limits the level for its lifetime and then restores the one before.
class CpuLevelLimit {
 public:
  explicit CpuLevelLimit(CpuLevel level) : previous_(chosen_cpu_level()) { limit_cpu_level(level); }
  ~CpuLevelLimit() { limit_cpu_level(previous_); }
  CpuLevelLimit(const CpuLevelLimit&) = delete;
  CpuLevelLimit& operator=(const CpuLevelLimit&) = delete;

 private:
  CpuLevel previous_;
};

// Every level up to the supported one, portable first.
std::vector<CpuLevel> runnable_cpu_levels();

// "portable", "avx2" or "avx512", for messages.
const char* cpu_level_name(CpuLevel level);

}  // namespace numeric
