#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "runmedian/half.h"

namespace runmedian {

// The values read so far, as an order-statistics structure: what a sorted
// array with stable insertion would hold in its middle, without the array.
// Equal values keep the order in which they were read. Only zeros can be
// equal and still differ (0 and -0), so the zeros' signs are kept in the
// order they arrived, and each half counts its zeros: the lower half holds
// the earliest ones.
class Values {
 public:
  static constexpr std::size_t default_window = 4096;

  // `window` is the least number of values each half keeps in its heap.
  explicit Values(std::size_t window = default_window) : lower_(window), upper_(window) {}

  std::size_t size() const { return lower_.size() + upper_.size(); }

  // Adds a finite value; O(log n) amortised time.
  void insert(double value);

  // The middle value when the count is odd; otherwise the floor of the mean
  // of the two middle values, their sum formed in extended precision and
  // rounded to double. Requires size() >= 1.
  double find_median() const;

 private:
  // The top of a half as it was read, with the sign of zero restored.
  double lower_top() const;
  double upper_top() const;

  Half<std::less<double>> lower_;
  Half<std::greater<double>> upper_;
  std::vector<bool> zero_is_negative_;  // in the order the zeros arrived
  std::size_t lower_zeros_ = 0;
};

}  // namespace runmedian
