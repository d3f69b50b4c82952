#include "sumreach/big_int.h"

#include <limits>
#include <stdexcept>

namespace sumreach {

BigInt::BigInt(bool negative, std::string_view digits, int radix, std::uint64_t exponent) {
  if (radix != 2 && radix != 10)
    throw std::invalid_argument("not a radix of 2 or 10: " + std::to_string(radix));
  if (exponent > std::numeric_limits<unsigned>::max())
    throw std::invalid_argument("exponent too large: " + std::to_string(exponent));
  // The digits a chunk at a time, as many as 64 bits hold (10^19 < 2^64),
  // so that the big number is multiplied once per chunk, not per digit.
  // Read here rather than by cpp_int's own reader, which takes a leading 0
  // for an octal prefix.
  const auto base = static_cast<std::uint64_t>(radix);
  const std::size_t chunk_digits = radix == 2 ? 63 : 19;
  for (std::size_t i = 0; i < digits.size(); i += chunk_digits) {
    std::uint64_t chunk = 0, scale = 1;
    for (char c : digits.substr(i, chunk_digits)) {
      if (c < '0' || c - '0' >= radix)
        throw std::invalid_argument("not digits in base " + std::to_string(radix) + ": " +
                                    std::string(digits));
      chunk = chunk * base + static_cast<std::uint64_t>(c - '0');
      scale *= base;
    }
    value_ = value_ * scale + chunk;
  }
  if (radix == 2) {
    value_ <<= exponent;
  } else {
    value_ *= boost::multiprecision::pow(boost::multiprecision::cpp_int(10), static_cast<unsigned>(exponent));
  }
  if (negative) value_ = -value_;
}

}  // namespace sumreach
