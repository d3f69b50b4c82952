#pragma once

#include <bit>
#include <cstdint>

namespace runmedian {

// Finite doubles as unsigned integers in the same order, so that values can
// be compared as integers and split by ranges of bits. 0 and -0 are equal
// values and share one key: the signs of zeros are kept apart.
inline std::uint64_t key_of(double value) {
  auto bits = std::bit_cast<std::uint64_t>(value + 0.0);  // -0 + 0 is +0
  std::uint64_t negative = 0 - (bits >> 63);
  return bits ^ (negative | std::uint64_t{1} << 63);
}

inline double value_of(std::uint64_t key) {
  std::uint64_t negative = (key >> 63) - 1;
  return std::bit_cast<double>(key ^ (negative | std::uint64_t{1} << 63));
}

inline constexpr std::uint64_t zero_key = std::uint64_t{1} << 63;

}  // namespace runmedian
