#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace threads {

// The cores this process may run on: 1 or more.
unsigned available_cores();

// The core for helper `member` (1 and up) of `helpers`, each on a core of
// its own, on from the one the caller runs on (`caller`, or -1 when
// unknown) among the `allowed` cores; nullopt, to leave it free, unless
// the process may use more cores than there are helpers. Unbound, a thread
// the caller wakes may be put on the caller's core, and the two then take
// turns on it while another core stands idle.
std::optional<unsigned> core_of_helper(const std::vector<unsigned>& allowed, int caller, unsigned member,
                                       std::size_t helpers);

}  // namespace threads
