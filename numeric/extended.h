#pragma once

#include <limits>
#include <type_traits>

namespace numeric {

// The floating-point type with a 64-bit significand, the x87 80-bit format
// in which arithmetic is carried between a load and a store: long double
// where it is that format (as on x86-64), plain double elsewhere. Compute in
// `extended` and cast to double where a result is stored.
using extended = std::conditional_t<std::numeric_limits<long double>::digits == 64, long double, double>;

}  // namespace numeric
