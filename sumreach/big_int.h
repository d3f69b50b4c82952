#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <cstdint>
#include <string>
#include <string_view>

namespace sumreach {

// An integer of any size. Boost's header-only integers are the same code on
// every platform the programs are built for, so they give the same digits.
class BigInt {
 public:
  explicit BigInt(std::int64_t value) : value_(value) {}
  explicit BigInt(boost::multiprecision::cpp_int value) : value_(std::move(value)) {}
  // digits * radix^exponent, negated when `negative`: the text of a whole
  // number as textio::Real::WholeText spells it, digits in radix 10 or 2
  // (no digits spell 0). Throws std::invalid_argument for another radix, a
  // byte that is not one of its digits, or an exponent of 2^32 or more.
  BigInt(bool negative, std::string_view digits, int radix, std::uint64_t exponent);

  const boost::multiprecision::cpp_int& value() const { return value_; }
  // All its decimal digits, with a '-' when negative.
  std::string decimal() const;

 private:
  boost::multiprecision::cpp_int value_;
};

}  // namespace sumreach
