#pragma once

#include <gmp.h>

#include <cstdint>
#include <string>

namespace sumreach {

// An integer of any size: a GMP integer that its owner frees.
class BigInt {
 public:
  BigInt() { mpz_init(value_); }
  explicit BigInt(std::int64_t value);
  // digits * radix^exponent, negated when `negative`: the digits in `radix`
  // (2 to 62), as GMP reads them.
  BigInt(bool negative, const std::string& digits, int radix, std::uint64_t exponent);
  BigInt(BigInt&& other) noexcept : BigInt() { mpz_swap(value_, other.value_); }
  BigInt(const BigInt&) = delete;
  BigInt& operator=(const BigInt&) = delete;
  BigInt& operator=(BigInt&&) = delete;
  ~BigInt() { mpz_clear(value_); }

  mpz_ptr get() { return value_; }
  mpz_srcptr get() const { return value_; }
  // All its decimal digits, with a '-' when negative.
  std::string decimal() const;

 private:
  mpz_t value_;
};

}  // namespace sumreach
