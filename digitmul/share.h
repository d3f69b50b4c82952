#pragma once

#include <cstddef>
#include <utility>

#include "numeric/team.h"

namespace digitmul {

// Calls body(i) for every i in [0, tasks) on the team; one task runs on the
// calling thread without waking the team, which keeps short products as
// cheap as they are alone.
template <class Body>
void share_out(numeric::Team& team, std::size_t tasks, Body&& body) {
  if (tasks == 1) {
    body(std::size_t{0});
    return;
  }
  team.run(tasks, std::forward<Body>(body));
}

// The number of parts of at most `part` items that `items` make, at least one.
constexpr std::size_t parts_of(std::size_t items, std::size_t part) {
  return items <= part ? 1 : (items + part - 1) / part;
}

}  // namespace digitmul
