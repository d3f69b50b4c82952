#include "runmedian/values.h"

#include <cmath>

#include "numeric/extended.h"

namespace runmedian {

// The lower half holds ceil(n / 2) values. A new value goes after every
// equal one already read, so it joins the lower half only when it is below
// the lower top; the halves are then balanced by moving one top across.
void Values::insert(double value) {
  bool zero = value == 0;
  if (zero) zero_is_negative_.push_back(std::signbit(value));
  bool below = !lower_.empty() && value < lower_.top();
  if (below) {
    lower_.push(value);
    lower_zeros_ += zero ? 1 : 0;
  } else {
    upper_.push(value);
  }
  if (lower_.size() > upper_.size() + 1) {
    double moved = lower_.pop();
    upper_.push(moved);
    lower_zeros_ -= moved == 0 ? 1 : 0;
  } else if (upper_.size() > lower_.size()) {
    double moved = upper_.pop();
    lower_.push(moved);
    lower_zeros_ += moved == 0 ? 1 : 0;
  }
}

double Values::find_median() const {
  if (size() % 2 == 1) return lower_top();
  double mean = static_cast<double>((numeric::extended{upper_top()} + lower_top()) / 2);
  return std::floor(mean);
}

// The latest zero of the lower half, or the earliest of the upper half.
double Values::lower_top() const {
  double top = lower_.top();
  if (top != 0) return top;
  return zero_is_negative_[lower_zeros_ - 1] ? -0.0 : 0.0;
}

double Values::upper_top() const {
  double top = upper_.top();
  if (top != 0) return top;
  return zero_is_negative_[lower_zeros_] ? -0.0 : 0.0;
}

}  // namespace runmedian
