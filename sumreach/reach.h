#pragma once

#include <cstdint>

#include "sumreach/big_int.h"

namespace sumreach {

// Start values and targets of at most this magnitude are answered in
// 128-bit integers; larger whole numbers in BigInt.
inline constexpr std::int64_t exact_limit = std::int64_t{1} << 62;

// The first term n at which the run S + (S + 1) + ... + n reaches the target
// D: S + ceil(g*), where g* is the larger root of
// g^2 + (2S + 1) g + 2S - 2D = 0. For D >= 1 this is the smallest n >= S
// whose run sum is at least D; for D = 0 it is S - 1 when S >= 1 and -S
// otherwise. Exact; requires |S| <= exact_limit and 0 <= D <= exact_limit.
std::int64_t first_term(std::int64_t start, std::int64_t target);

// The same exact answer for whole numbers of any magnitude; requires D >= 0.
BigInt first_term(const BigInt& start, const BigInt& target);

// The same answer worked out in floating point, step by step: every step in
// x87 80-bit extended precision, rounded to double where it stores its
// result. The answer for pairs with a fraction. May be fractional, infinite
// or NaN.
double first_term_in_steps(double start, double target);

}  // namespace sumreach
