/*
 * Reads and sets core affinity through the Linux scheduler and pthread calls.
 */
#include <pthread.h>
#include <sched.h>

#include "platform/cores.h"

namespace platform {

std::vector<unsigned> allowed_cores() {
  cpu_set_t allowed;
  std::vector<unsigned> cores;
  // On failure the list stays empty, which callers read as the system not telling.
  if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0) return cores;
  for (unsigned core = 0; core < CPU_SETSIZE; ++core) {
    if (CPU_ISSET(core, &allowed)) cores.push_back(core);
  }
  return cores;
}

int current_core() { return ::sched_getcpu(); }

bool bind_this_thread(unsigned core) {
  // A core past CPU_SETSIZE cannot be named in a cpu_set_t, so binding to it is refused.
  if (core >= CPU_SETSIZE) return false;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(core, &one);
  return ::pthread_setaffinity_np(::pthread_self(), sizeof one, &one) == 0;
}

}  // namespace platform
