#include "sumreach/reach.h"

#include <cmath>
#include <cstdint>

#include "numeric/extended.h"
#include "numeric/isqrt.h"

namespace sumreach {
namespace {

__extension__ typedef __int128 int128;

constexpr std::int64_t small_start = std::int64_t{1} << 30;
constexpr std::int64_t small_target = std::int64_t{1} << 60;

using boost::multiprecision::cpp_int;

// ceil(sqrt(e)) for e >= 0 by Newton's steps, which take a few divisions
// where Boost's own square root takes a step per bit. The first guess is
// the root of e's top 64 bits, rounded up: above the root, from where the
// steps fall to floor(sqrt(e)) and then stop falling.
cpp_int sqrt_ceil(const cpp_int& e) {
  if (e < 2) return e;
  unsigned bits = boost::multiprecision::msb(e) + 1;
  unsigned shift = bits > 64 ? (bits - 63) & ~1u : 0;  // even, leaving 63 or 64 bits
  auto top = static_cast<std::uint64_t>(e >> shift);
  cpp_int root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(top))) + 2;
  root <<= shift / 2;
  for (;;) {
    cpp_int next = (root + e / root) >> 1;
    if (next >= root) break;
    root = std::move(next);
  }
  if (root * root != e) ++root;
  return root;
}

}  // namespace

// With A = 2S + 1, the run from S through S + g reaches D when
// 2g + A >= sqrt(E), E = A^2 - 8(S - D) = (2S - 1)^2 + 8D. So the answer's g
// is the smallest with 2g + A >= ceil(sqrt(E)), which is exact in integers.
std::int64_t first_term(std::int64_t start, std::int64_t target) {
  // Within these bounds E stays below 2^64 and the root below 2^32, so the
  // steps fit 64 bits, which costs less than 128.
  if (start >= -small_start && start <= small_start && target <= small_target) {
    std::uint64_t s2 = static_cast<std::uint64_t>(2 * start - 1);
    std::uint64_t e = s2 * s2 + 8 * static_cast<std::uint64_t>(target);
    auto root = static_cast<std::int64_t>(numeric::isqrt64_ceil(e));
    return start + ((root - (2 * start + 1) + 1) >> 1);
  }
  int128 s = start;
  int128 a = 2 * s + 1;
  auto e = static_cast<numeric::uint128>((2 * s - 1) * (2 * s - 1) + 8 * int128{target});
  int128 root = numeric::isqrt_ceil(e);
  int128 g = (root - a + 1) >> 1;  // ceil((root - a) / 2), also when negative
  return static_cast<std::int64_t>(s + g);
}

// As above, with r = ceil(sqrt(E)), the answer is S + ceil((r - A) / 2) =
// S + floor((r - 2S) / 2), which is floor(r / 2).
BigInt first_term(const BigInt& start, const BigInt& target) {
  cpp_int e = 2 * start.value() - 1;
  e *= e;
  e += 8 * target.value();
  return BigInt(sqrt_ceil(e) >> 1);
}

double first_term_in_steps(double start, double target) {
  using numeric::extended;
  double a = static_cast<double>(extended{start} + start + 1);
  double e = static_cast<double>(extended{a} * a);
  e = static_cast<double>(extended{e} - (extended{start} - target) * 8);
  // A negative E (only for a negative or fractional D) is carried on as it is.
  if (e >= 0) e = std::sqrt(e);
  a = -a;
  double g = static_cast<double>(extended{a} + e);
  g = static_cast<double>(extended{g} / 2);
  g = std::ceil(g);
  return static_cast<double>(extended{start} + g);
}

}  // namespace sumreach
