#include "digitmul/reference_product.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <cstdint>
#include <map>

namespace digitmul {
namespace {

using boost::multiprecision::cpp_int;

// 10^n by squaring. Not Boost's pow, which trips clang-tidy's analyzer
// inside Boost's headers.
cpp_int power_of_ten(std::size_t n) {
  cpp_int power = 1, square = 10;
  for (; n != 0; n >>= 1) {
    if (n & 1) power *= square;
    if (n > 1) square *= square;
  }
  return power;
}

// The value of decimal digits, leading zeros and all. Long runs are split in
// halves joined as high * 10^k + low, so that a million digits cost a few
// long products (which Boost multiplies in subquadratic time), not a
// million steps over the whole number as in Boost's own reader.
cpp_int value_of(std::string_view digits, std::map<std::size_t, cpp_int>& powers_of_ten) {
  if (digits.size() > 1000) {
    std::size_t low = digits.size() / 2;
    auto power = powers_of_ten.find(low);
    if (power == powers_of_ten.end()) power = powers_of_ten.emplace(low, power_of_ten(low)).first;
    return value_of(digits.substr(0, digits.size() - low), powers_of_ten) * power->second +
           value_of(digits.substr(digits.size() - low), powers_of_ten);
  }
  cpp_int value = 0;
  for (std::size_t i = 0; i < digits.size(); i += 19) {  // 10^19 < 2^64
    std::uint64_t chunk = 0, scale = 1;
    for (char c : digits.substr(i, 19)) {
      chunk = chunk * 10 + static_cast<std::uint64_t>(c - '0');
      scale *= 10;
    }
    value = value * scale + chunk;
  }
  return value;
}

cpp_int value_of(std::string_view digits) {
  std::map<std::size_t, cpp_int> powers_of_ten;
  return value_of(digits, powers_of_ten);
}

}  // namespace

bool is_product(std::string_view product, std::string_view a, std::string_view b) {
  return product.find_first_not_of("0123456789") == std::string_view::npos &&
         value_of(product) == value_of(a) * value_of(b);
}

std::string reference_product(std::string_view a, std::string_view b) {
  std::string text = (value_of(a) * value_of(b)).str();
  return std::string(a.size() + b.size() - text.size(), '0') + text;
}

}  // namespace digitmul
