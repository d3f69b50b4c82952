#include "textio/rounded.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace textio {

void write_rounded(Output& out, double value) {
  // nearbyint rounds in the current mode, which is to nearest, ties to even,
  // exactly as the formatter rounds.
  double whole = std::nearbyint(value);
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
