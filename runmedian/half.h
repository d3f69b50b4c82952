#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

namespace runmedian {

// One half of the values read, lower or upper. `Before` orders values away
// from the middle: std::less for the lower half, whose top is its largest
// value; std::greater for the upper half, whose top is its smallest.
//
// Only the values nearest the middle are kept in a heap (`near_`); those
// further out wait unordered in `far_`, every one of them no nearer the
// middle than `edge_`, which no value in the heap passes. A value that
// arrives beyond the edge costs a push_back. When the heap runs empty, the
// nearest values are selected from far_ in linear time; when it grows too
// large, its outer part goes back to far_. Either happens only after a number
// of operations proportional to the values it moves, so every operation takes
// O(log n) amortised time, and a heap of a few thousand values stays in cache.
template <class Before>
class Half {
 public:
  explicit Half(std::size_t window) : window_(window) {}

  std::size_t size() const { return near_.size() + far_.size(); }
  bool empty() const { return near_.empty(); }

  // The value nearest the middle; requires !empty().
  double top() const { return near_.front(); }

  void push(double value) {
    if (before_(value, edge_)) {
      far_.push_back(value);
      return;
    }
    near_.push_back(value);
    std::push_heap(near_.begin(), near_.end(), before_);
    if (near_.size() > 2 * target_size()) split();
  }

  // Removes the top and returns it; requires !empty().
  double pop() {
    std::pop_heap(near_.begin(), near_.end(), before_);
    double value = near_.back();
    near_.pop_back();
    if (near_.empty()) refill();
    return value;
  }

 private:
  // A fraction of the half, so that the linear selections stay rare.
  std::size_t target_size() const { return std::max(window_, size() / 32); }

  // Moves the outer part of the heap to far_, keeping target_size() values.
  void split() {
    auto outer = static_cast<std::ptrdiff_t>(near_.size() - target_size());
    std::nth_element(near_.begin(), near_.begin() + outer, near_.end(), before_);
    edge_ = near_[static_cast<std::size_t>(outer)];
    far_.insert(far_.end(), near_.begin(), near_.begin() + outer);
    near_.erase(near_.begin(), near_.begin() + outer);
    std::make_heap(near_.begin(), near_.end(), before_);
  }

  // Fills the empty heap with the values of far_ nearest the middle; once
  // both are empty, nothing is far any more.
  void refill() {
    if (far_.empty()) {
      edge_ = outermost();
      return;
    }
    auto inner = static_cast<std::ptrdiff_t>(far_.size() - std::min(far_.size(), target_size()));
    std::nth_element(far_.begin(), far_.begin() + inner, far_.end(), before_);
    edge_ = far_[static_cast<std::size_t>(inner)];
    near_.assign(far_.begin() + inner, far_.end());
    far_.erase(far_.begin() + inner, far_.end());
    std::make_heap(near_.begin(), near_.end(), before_);
  }

  Before before_;
  std::size_t window_;
  std::vector<double> near_;
  std::vector<double> far_;
  // Beyond every finite value: nothing is far until the first split.
  static double outermost() {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    return Before{}(0, 1) ? -infinity : infinity;
  }

  double edge_ = outermost();
};

}  // namespace runmedian
