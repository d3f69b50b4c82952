#pragma once

#include <cstddef>
#include <random>
#include <string>

namespace digitmul {

// `length` random decimal digits, leading zeros allowed: for tests.
inline std::string random_digits(std::mt19937& random, std::size_t length) {
  std::string digits(length, '0');
  for (char& c : digits) c = static_cast<char>('0' + random() % 10);
  return digits;
}

}  // namespace digitmul
