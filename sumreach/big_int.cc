#include "sumreach/big_int.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <vector>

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
    // 10^exponent by squaring: Boost's pow trips clang-tidy's analyzer
    // inside Boost's headers.
    boost::multiprecision::cpp_int power = 1, square = 10;
    for (std::uint64_t rest = exponent; rest != 0; rest >>= 1) {
      if (rest & 1) power *= square;
      if (rest > 1) square *= square;
    }
    value_ *= power;
  }
  if (negative) value_ = -value_;
}

// Chunks of 19 digits (10^19 < 2^64) from the lowest up, one division of
// the whole number each. Written here rather than by cpp_int's str(), whose
// string code GCC 12 takes for an overlapping copy (-Wrestrict) once it is
// inlined.
std::string BigInt::decimal() const {
  using boost::multiprecision::cpp_int;
  constexpr std::uint64_t chunk_scale = 10'000'000'000'000'000'000u;
  constexpr int chunk_digits = 19;
  cpp_int rest = value_;
  if (rest < 0) rest = -rest;
  std::vector<std::uint64_t> chunks;
  do {
    cpp_int quotient, remainder;
    divide_qr(rest, cpp_int(chunk_scale), quotient, remainder);
    chunks.push_back(static_cast<std::uint64_t>(remainder));
    rest = std::move(quotient);
  } while (rest != 0);
  std::string text = value_ < 0 ? "-" : "";
  char digits[chunk_digits];
  auto end = std::to_chars(digits, digits + chunk_digits, chunks.back()).ptr;
  text.append(digits, end);
  for (auto chunk = chunks.rbegin() + 1; chunk != chunks.rend(); ++chunk) {
    end = std::to_chars(digits, digits + chunk_digits, *chunk).ptr;
    text.append(static_cast<std::size_t>(digits + chunk_digits - end), '0');
    text.append(digits, end);
  }
  return text;
}

}  // namespace sumreach
