#include "sumreach/reference_first_term.h"

namespace sumreach {
namespace {

using boost::multiprecision::cpp_int;

// Whether S + (S + 1) + ... + n, that is (n - S + 1)(S + n) / 2, reaches D.
// The product is always even, so the division is exact.
bool reaches(const cpp_int& start, const cpp_int& last, const cpp_int& target) {
  return (last - start + 1) * (start + last) / 2 >= target;
}

}  // namespace

// For D >= 1 the answer lies in [|S|, |S| + D]: runs that end below |S| sum
// to at most 0 (or do not start), and beyond |S| every term adds at least
// 1. The run sums grow there, so bisection finds the first that reaches D.
cpp_int reference_first_term(const cpp_int& start, const cpp_int& target) {
  cpp_int low = start;
  if (low < 0) low = -low;
  if (target == 0) return start > 0 ? low - 1 : low;
  cpp_int high = low + target;
  while (low < high) {
    cpp_int middle = (low + high) / 2;
    if (reaches(start, middle, target)) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

}  // namespace sumreach
