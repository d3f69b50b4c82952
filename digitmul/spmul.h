#pragma once

#include <string_view>
#include <vector>

#include "digitmul/limbs.h"
#include "threads/pool.h"

namespace digitmul {

// Room for the text of products, not set when it grows: the digits of a
// long product are written on all cores.
using ProductRoom = std::vector<char, numeric::UnsetAllocator<char>>;

// The product of two digit strings (one or more of '0' to '9' each) as
// text: the value with leading zeros up to a + b - 1 digits, or a + b
// digits when it needs them. So leading zeros of the operands carry over
// and the text does not depend on their order. Exact for any lengths. The
// text is built in `room`, which keeps its storage from one call to the
// next, and stays valid until the next call with it. Long products share
// out their work on the team.
std::string_view spmul(std::string_view a, std::string_view b, ProductRoom& room, threads::Pool& team);

}  // namespace digitmul
