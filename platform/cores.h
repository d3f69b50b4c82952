#pragma once

#include <vector>

namespace platform {

// The numbers of the cores the process may run on, in order; empty when
// the system does not tell.
std::vector<unsigned> allowed_cores();

// The core the calling thread runs on, or -1 when the system does not tell.
int current_core();

// Keeps the calling thread on that core; false when the system refuses.
bool bind_this_thread(unsigned core);

}  // namespace platform
