#include "textio/rounded.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace textio {
namespace {

// The nearest whole number, an exact half going to the even one, as the
// formatter rounds: adding 2^52 to a magnitude below it rounds it so, in
// the default rounding mode, and taking 2^52 away again is exact; larger
// doubles are whole already. Not nearbyint, which mingw-w64's C library
// does on the x87 unit, changing its control word each time, many times
// slower.
double nearest_whole(double value) {
  double magnitude = std::fabs(value);
  if (!(magnitude < 0x1p52)) return value;
  return std::copysign((magnitude + 0x1p52) - 0x1p52, value);
}

}  // namespace

void write_rounded(Output& out, double value) {
  double whole = nearest_whole(value);
  if (std::fabs(whole) < 0x1p63) {
    if (std::signbit(value)) out.put('-');
    out.write_uint(static_cast<std::uint64_t>(std::fabs(whole)));
    return;
  }
  char digits[320];
  auto result = std::to_chars(digits, digits + sizeof digits, whole, std::chars_format::fixed, 0);
  out.write({digits, static_cast<std::size_t>(result.ptr - digits)});
}

}  // namespace textio
