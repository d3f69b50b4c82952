#include "numeric/cpu.h"

#include <algorithm>
#include <atomic>
#include <cstddef>

namespace numeric {
namespace {

// Kernels may be picked from a static constructor that runs before the one
// filling in the processor's features, so they are filled in here first.
CpuLevel detect() {
#if defined(__x86_64__)
  __builtin_cpu_init();
  if (!__builtin_cpu_supports("avx2")) return CpuLevel::portable;
  return __builtin_cpu_supports("avx512f") ? CpuLevel::avx512 : CpuLevel::avx2;
#else
  return CpuLevel::portable;
#endif
}

// Relaxed: the level only ever changes between runs of kernels, in tests.
std::atomic<CpuLevel>& chosen() {
  static std::atomic<CpuLevel> level{supported_cpu_level()};
  return level;
}

}  // namespace

CpuLevel supported_cpu_level() {
  static const CpuLevel level = detect();
  return level;
}

CpuLevel chosen_cpu_level() { return chosen().load(std::memory_order_relaxed); }

void limit_cpu_level(CpuLevel level) {
  chosen().store(std::min(level, supported_cpu_level()), std::memory_order_relaxed);
}

std::vector<CpuLevel> runnable_cpu_levels() {
  std::vector<CpuLevel> levels;
  for (CpuLevel level : {CpuLevel::portable, CpuLevel::avx2, CpuLevel::avx512}) {
    if (level <= supported_cpu_level()) levels.push_back(level);
  }
  return levels;
}

const char* cpu_level_name(CpuLevel level) {
  constexpr const char* names[] = {"portable", "avx2", "avx512"};
  return names[static_cast<std::size_t>(level)];
}

}  // namespace numeric
