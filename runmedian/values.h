#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "runmedian/chunks.h"

namespace runmedian {

// The values read so far, as an order-statistics structure: what a sorted
// array with stable insertion would hold at its middle, without the array.
//
// The values nearest the middle are in the window: their distinct keys in
// order, each with its count (a run), and a cursor on the middle value,
// which moves by at most one value for each value read. The others are in
// buckets, lists of keys in no order, each holding the keys of one range;
// the buckets' ranges and the window's lie side by side over all keys, so
// one search over their starts finds where a value goes. When the cursor
// reaches an end of the window, the bucket beside it is loaded: taken from
// its head when its keys arrived nearest first (values that only rise, or
// only fall), sorted into runs when it is small, or else split by the next
// bits of its keys into buckets of smaller ranges. When the window holds
// too many runs, those far from the cursor go to a bucket of their own
// beside it; when there are too many buckets, the two smallest neighbours
// away from the window join. So the window and the starts of the buckets
// stay in cache however many values were read, a value far from the middle
// costs a search among a few dozen starts and an append, and each value is
// sorted or split a few times in all.
//
// Equal values keep the order in which they were read. Only zeros can be
// equal and still differ (0 and -0): their signs are kept in the order the
// zeros arrived, and the zero the middle falls on is told by its place in
// the run of zeros.
class Values {
 public:
  // Where the structure changes, small in tests so that they cross each
  // change with a few values.
  struct Limits {
    std::size_t window_runs = 1024;  // the most runs the window keeps; at least 8
    std::size_t load = 512;          // the most keys a bucket sorted into the window holds
    std::size_t buckets = 64;        // the most buckets beside the window; at least 4
  };

  Values() : Values(Limits{}) {}
  explicit Values(Limits limits);

  std::uint64_t size() const { return size_; }

  // Adds a finite value. Throws std::bad_alloc.
  void insert(double value);
  // Adds each of `count` values in turn, storing the median after each in
  // `medians`, which may be `values`.
  void insert_all(const double* values, std::size_t count, double* medians);

  // The middle value when the count is odd; otherwise the floor of the mean
  // of the two middle values, their sum formed in extended precision and
  // rounded to double. Requires size() >= 1.
  double find_median() const;

 private:
  // The least and the greatest key of a bucket.
  struct Span {
    std::uint64_t least;
    std::uint64_t greatest;
  };

  void insert(double value, std::uint64_t key, std::size_t range);
  double median() const;
  std::size_t range_of(std::uint64_t key) const;
  void insert_in_window(std::uint64_t key);
  void move(int step);
  double value_at(std::uint64_t key, std::uint64_t zero_rank) const;

  void load_beside(bool below);
  void take_nearest(std::size_t bucket);
  void sort_whole(std::size_t bucket);
  void split(std::size_t bucket, Span span);
  void place_runs(bool below);
  void absorb(std::size_t bucket);
  void shed();
  void tidy();
  void join(std::size_t bucket);

  Limits limits_;
  ChunkPool pool_;

  // The window: runs_ runs, their keys ascending, each count at least 1.
  std::unique_ptr<std::uint64_t[]> keys_;
  std::unique_ptr<std::uint64_t[]> counts_;
  std::size_t runs_ = 0;
  // The cursor: the middle value is value `offset_` of run `run_`.
  std::size_t run_ = 0;
  std::uint64_t offset_ = 0;

  // The buckets and the window, in the order of their ranges: range j
  // runs from starts_[j] to starts_[j + 1], the last one to every key.
  // buckets_[window_] is the window's place, always empty.
  std::vector<std::uint64_t> starts_;
  std::vector<KeyList> buckets_;
  std::size_t window_ = 0;
  // Changes whenever the ranges or the window's place among them change.
  std::uint64_t layout_ = 0;

  std::uint64_t size_ = 0;
  std::vector<bool> zero_is_negative_;  // in the order the zeros arrived

  // Runs being loaded into the window, ascending.
  std::vector<std::uint64_t> new_keys_;
  std::vector<std::uint64_t> new_counts_;
  std::vector<std::uint64_t> sorting_;
  std::vector<KeyList> parts_;
};

}  // namespace runmedian
