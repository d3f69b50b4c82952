#include "sumreach/big_int.h"

#include <stdexcept>

namespace sumreach {

// GMP takes a long, which is 64 bits wherever the programs are built.
static_assert(sizeof(long) == sizeof(std::int64_t));

BigInt::BigInt(std::int64_t value) { mpz_init_set_si(value_, static_cast<long>(value)); }

BigInt::BigInt(bool negative, const std::string& digits, int radix, std::uint64_t exponent) {
  // GMP reads no digits as an error; they spell 0 here.
  if (mpz_init_set_str(value_, digits.empty() ? "0" : digits.c_str(), radix) != 0) {
    mpz_clear(value_);
    throw std::invalid_argument("not digits in base " + std::to_string(radix) + ": " + digits);
  }
  if (radix == 2) {
    mpz_mul_2exp(value_, value_, exponent);
  } else {
    BigInt power;
    mpz_ui_pow_ui(power.get(), static_cast<unsigned long>(radix), exponent);
    mpz_mul(value_, value_, power.get());
  }
  if (negative) mpz_neg(value_, value_);
}

std::string BigInt::decimal() const {
  // Room for the digits (sizeinbase may count one too many), a sign and
  // the terminating zero.
  std::string text(mpz_sizeinbase(value_, 10) + 2, '\0');
  mpz_get_str(text.data(), 10, value_);
  text.resize(text.find('\0'));
  return text;
}

}  // namespace sumreach
