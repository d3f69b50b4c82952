/*
 * Works with one affinity bit mask for the process or for the thread, so each core is a bit number
 * of a DWORD_PTR.
 */
#include <windows.h>

#include "platform/cores.h"

namespace platform {

// The cores of the process's processor group: at most 64.
std::vector<unsigned> allowed_cores() {
  DWORD_PTR process = 0, system = 0;
  std::vector<unsigned> cores;
  if (::GetProcessAffinityMask(::GetCurrentProcess(), &process, &system) == 0) return cores;
  // Bit i set means core i is allowed: a mask of 0b101 gives cores 0 and 2.
  for (unsigned core = 0; core < 8 * sizeof process; ++core) {
    if ((process >> core & 1) != 0) cores.push_back(core);
  }
  return cores;
}

int current_core() { return static_cast<int>(::GetCurrentProcessorNumber()); }

bool bind_this_thread(unsigned core) {
  // Shifting by the mask's width or more is undefined, so such cores are refused.
  if (core >= 8 * sizeof(DWORD_PTR)) return false;
  return ::SetThreadAffinityMask(::GetCurrentThread(), DWORD_PTR{1} << core) != 0;
}

}  // namespace platform
