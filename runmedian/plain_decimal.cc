/*
 * Parses the common plain decimal token by one correctly rounded division of its digits' integer
 * by a power of ten. It returns nullopt for any other form.
 */
#include "runmedian/plain_decimal.h"

#include <cfloat>
#include <cstdint>

#include "textio/bytes.h"

namespace runmedian {
namespace {

// Every power up to 1e22 is exact as a double.
constexpr double powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

std::optional<PlainDecimal> parse_plain_decimal(std::string_view bytes) {
  // The one division must round to double, not to a wider format.
  if (FLT_EVAL_METHOD != 0) return std::nullopt;
  std::size_t i = !bytes.empty() && (bytes[0] == '-' || bytes[0] == '+') ? 1 : 0;
  std::uint64_t integer = 0;
  std::size_t digits = 0;
  std::size_t point = 0;  // digits seen before the point, plus one; 0 for none yet
  for (; i < bytes.size(); ++i) {
    char c = bytes[i];
    if (textio::is_digit(c)) {
      // At most 19 digits keeps the integer below 10^19, which fits in 64 bits.
      if (++digits > 19) return std::nullopt;
      integer = integer * 10 + static_cast<std::uint64_t>(c - '0');
    } else if (c == '.' && point == 0) {
      point = digits + 1;
    } else {
      break;
    }
  }
  // Example: "123.45" has 5 digits with point 4, giving 5 - 3 = 2 decimals.
  std::size_t decimals = point == 0 ? 0 : digits - (point - 1);
  // A token must end in buffered whitespace, so one cut at the buffer's end is left to the
  // ordinary read. The length excludes that whitespace.
  bool plain = digits > 0 && i < bytes.size() && textio::is_space(bytes[i]) &&
               integer < (std::uint64_t{1} << 53) && decimals <= 22;
  if (!plain) return std::nullopt;
  double value = static_cast<double>(integer) / powers_of_ten[decimals];
  return PlainDecimal{bytes[0] == '-' ? -value : value, i};
}

}  // namespace runmedian
