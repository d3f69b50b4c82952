#include <malloc.h>

#include <limits>

#include "platform/process.h"

namespace platform {

// Keeps memory given back by one case for the next, up to blocks of 32 MB:
// by default glibc maps each block of over 128 KB afresh and unmaps it when
// freed, and a page faulted in anew costs more than the work done on it in
// a run of many long cases.
void set_up_process() {
  ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
  ::mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
}

std::vector<std::string> command_line(int argc, char* argv[]) { return {argv, argv + argc}; }

}  // namespace platform
