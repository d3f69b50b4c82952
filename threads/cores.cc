/*
 * Counts usable cores and gives each helper a core, stepping through the allowed list from the
 * caller's core.
 */
#include "threads/cores.h"

#include <algorithm>

#include "platform/cores.h"

namespace threads {

unsigned available_cores() {
  return static_cast<unsigned>(std::max<std::size_t>(platform::allowed_cores().size(), 1));
}

std::optional<unsigned> core_of_helper(const std::vector<unsigned>& allowed, int caller, unsigned member,
                                       std::size_t helpers) {
  if (member == 0 || helpers >= allowed.size()) return std::nullopt;
  // A caller off the list starts from index 0, and -1 is looked up as core 0. For example, allowed
  // {2,5,7}, caller 5 and member 1 give index 2, which is core 7.
  const auto here = std::find(allowed.begin(), allowed.end(), static_cast<unsigned>(std::max(caller, 0)));
  const auto first = static_cast<std::size_t>(here == allowed.end() ? 0 : here - allowed.begin());
  return allowed[(first + member) % allowed.size()];
}

}  // namespace threads
