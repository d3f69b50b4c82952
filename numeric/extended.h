#pragma once

#include <limits>
#include <type_traits>

namespace numeric {

// The floating-point type with a 64-bit significand, the x87 80-bit format
// in which arithmetic is carried between a load and a store: long double
// where it is that format (as on x86-64). Where long double is wider still
// (IEEE quad, on aarch64), it keeps the range and so the same results, but
// for one rounding where x87 rounds twice: they differ only where the exact
// result lies so near halfway between two doubles that rounding it to 64
// bits first lands on halfway. Plain double elsewhere. Compute in
// `extended` and cast to double where a result is stored.
using extended = std::conditional_t<std::numeric_limits<long double>::digits >= 64, long double, double>;

}  // namespace numeric
