#pragma once

#include <pthread.h>

#include <vector>

namespace numeric {

// Binds each of `threads` to a core of its own, on from the one the caller
// runs on, when the process may use more cores than there are threads.
// Unbound, a thread the caller woke was put on the caller's core here, and
// the two took turns on it for milliseconds while the other core stood
// idle.
void bind_to_cores_of_their_own(const std::vector<pthread_t>& threads);

}  // namespace numeric
