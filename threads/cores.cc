#include "threads/cores.h"

#include <sched.h>

#include <algorithm>
#include <cstddef>

namespace threads {

unsigned available_cores() {
  cpu_set_t cores;
  if (::sched_getaffinity(0, sizeof cores, &cores) != 0) return 1;
  return static_cast<unsigned>(std::max(CPU_COUNT(&cores), 1));
}

void bind_to_cores_of_their_own(const std::vector<pthread_t>& threads) {
  cpu_set_t allowed;
  if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
  std::vector<std::size_t> cores;
  for (std::size_t core = 0; core < CPU_SETSIZE; ++core) {
    if (CPU_ISSET(core, &allowed)) cores.push_back(core);
  }
  if (threads.size() >= cores.size()) return;
  const int here = ::sched_getcpu();
  const auto caller = std::find(cores.begin(), cores.end(), static_cast<std::size_t>(std::max(here, 0)));
  const auto first = static_cast<std::size_t>(caller == cores.end() ? 0 : caller - cores.begin());
  for (std::size_t i = 0; i < threads.size(); ++i) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cores[(first + 1 + i) % cores.size()], &one);
    ::pthread_setaffinity_np(threads[i], sizeof one, &one);
  }
}

}  // namespace threads
