#pragma once

#include <pthread.h>

#include <vector>

namespace threads {

// The cores this process may run on: 1 or more.
unsigned available_cores();

// Binds each of `threads` to a core of its own, on from the one the caller
// runs on, when the process may use more cores than there are threads.
// Unbound, a thread the caller wakes may be put on the caller's core, and
// the two then take turns on it while another core stands idle.
void bind_to_cores_of_their_own(const std::vector<pthread_t>& threads);

}  // namespace threads
