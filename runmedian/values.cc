#include "runmedian/values.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "numeric/extended.h"
#include "runmedian/keys.h"

namespace runmedian {
namespace {

// A split makes up to 2^split_bits buckets of the one it splits.
constexpr int split_bits = 8;

}  // namespace

Values::Values(Limits limits)
    : limits_(limits),
      keys_(new std::uint64_t[limits.window_runs + limits.load + 1]),
      counts_(new std::uint64_t[limits.window_runs + limits.load + 1]),
      starts_{0},
      buckets_(1),
      parts_(std::size_t{1} << split_bits) {
  new_keys_.reserve(limits.load);
  new_counts_.reserve(limits.load);
  sorting_.reserve(limits.load);
}

void Values::insert(double value) {
  std::uint64_t key = key_of(value);
  insert(value, key, range_of(key));
}

// The ranges of the next few values are found before any of them is
// inserted: the searches of different values then overlap, where one
// search is a chain of loads, each waiting for the one before. They hold
// while the layout of the ranges stays as it was.
void Values::insert_all(const double* values, std::size_t count, double* medians) {
  constexpr std::size_t ahead = 32;
  std::uint64_t keys[ahead];
  std::size_t ranges[ahead];
  for (std::size_t first = 0; first < count; first += ahead) {
    std::size_t batch = std::min(ahead, count - first);
    for (std::size_t i = 0; i < batch; ++i) {
      keys[i] = key_of(values[first + i]);
      ranges[i] = range_of(keys[i]);
    }
    std::uint64_t layout = layout_;
    for (std::size_t i = 0; i < batch; ++i) {
      insert(values[first + i], keys[i], layout == layout_ ? ranges[i] : range_of(keys[i]));
      medians[first + i] = median();
    }
  }
}

inline void Values::insert(double value, std::uint64_t key, std::size_t range) {
  if (key == zero_key) zero_is_negative_.push_back(std::signbit(value));
  if (size_ == 0) {
    keys_[0] = key;
    counts_[0] = 1;
    runs_ = 1;
    size_ = 1;
    return;
  }
  // A value equal to the middle one goes after it.
  bool before = key < keys_[run_];
  if (range == window_) {
    insert_in_window(key);
  } else {
    buckets_[range].append(key, range < window_, pool_);
  }
  ++size_;
  // The middle moves up by one value at every odd count, and a value
  // before it moves it down by one.
  move(static_cast<int>(size_ % 2) - static_cast<int>(before));
}

double Values::find_median() const { return median(); }

inline double Values::median() const {
  std::uint64_t key = keys_[run_];
  double lower = value_at(key, offset_);
  if (size_ % 2 == 1) return lower;
  double upper = offset_ + 1 < counts_[run_] ? value_at(key, offset_ + 1) : value_at(keys_[run_ + 1], 0);
  return std::floor(static_cast<double>((numeric::extended{upper} + lower) / 2));
}

// The value of a key; a zero's sign is that of the zero_rank-th zero read.
inline double Values::value_at(std::uint64_t key, std::uint64_t zero_rank) const {
  if (key == zero_key) return zero_is_negative_[zero_rank] ? -0.0 : 0.0;
  return value_of(key);
}

// The last range that starts at or below the key, found without branches:
// a value far from the middle is as likely to lie on either side.
std::size_t Values::range_of(std::uint64_t key) const {
  const std::uint64_t* base = starts_.data();
  std::size_t count = starts_.size();
  while (count > 1) {
    std::size_t half = count / 2;
    base = base[half] <= key ? base + half : base;
    count -= half;
  }
  return static_cast<std::size_t>(base - starts_.data());
}

void Values::insert_in_window(std::uint64_t key) {
  auto run = static_cast<std::size_t>(std::lower_bound(keys_.get(), keys_.get() + runs_, key) - keys_.get());
  if (run < runs_ && keys_[run] == key) {
    ++counts_[run];
    return;
  }
  std::memmove(&keys_[run + 1], &keys_[run], (runs_ - run) * sizeof keys_[0]);
  std::memmove(&counts_[run + 1], &counts_[run], (runs_ - run) * sizeof counts_[0]);
  keys_[run] = key;
  counts_[run] = 1;
  ++runs_;
  if (run <= run_) ++run_;
  if (runs_ > limits_.window_runs) {
    shed();
    tidy();
  }
}

// Moves the cursor by one value up (1), down (-1) or not at all (0), and
// keeps the value after the middle in the window when the count is even.
inline void Values::move(int step) {
  // Away from the window's ends, without branches: for values in random
  // order each step is as likely as the other.
  if (run_ > 0 && run_ + 2 < runs_) {
    bool next_run = step > 0 && offset_ + 1 == counts_[run_];
    bool prior_run = step < 0 && offset_ == 0;
    std::uint64_t prior_last = counts_[run_ - 1] - 1;
    std::uint64_t moved = offset_ + static_cast<std::uint64_t>(static_cast<std::int64_t>(step));
    run_ = run_ + static_cast<std::size_t>(next_run) - static_cast<std::size_t>(prior_run);
    offset_ = next_run ? 0 : prior_run ? prior_last : moved;
    return;
  }
  if (step > 0) {
    if (offset_ + 1 < counts_[run_]) {
      ++offset_;
    } else {
      if (run_ + 1 == runs_) load_beside(false);
      ++run_;
      offset_ = 0;
    }
  } else if (step < 0) {
    if (offset_ > 0) {
      --offset_;
    } else {
      if (run_ == 0) load_beside(true);
      --run_;
      offset_ = counts_[run_] - 1;
    }
  }
  if (size_ % 2 == 0 && offset_ + 1 == counts_[run_] && run_ + 1 == runs_) load_beside(false);
}

// Loads into the window the values of the bucket beside it below or above,
// or the nearest of them, splitting it first when it is large.
void Values::load_beside(bool below) {
  ++layout_;
  if (runs_ > limits_.window_runs) shed();
  for (;;) {
    std::size_t bucket = below ? window_ - 1 : window_ + 1;
    KeyList& list = buckets_[bucket];
    list.close();
    if (list.outward) {
      take_nearest(bucket);
      break;
    }
    if (list.count <= limits_.load) {
      sort_whole(bucket);
      break;
    }
    // Keys that did not go outward are not all equal, so the split makes
    // two buckets at least.
    Span span{~std::uint64_t{0}, 0};
    for (const Chunk* chunk = list.head; chunk != nullptr; chunk = chunk->next) {
      for (std::size_t i = 0; i < chunk->size; ++i) {
        span.least = std::min(span.least, chunk->keys[i]);
        span.greatest = std::max(span.greatest, chunk->keys[i]);
      }
    }
    split(bucket, span);
  }
  tidy();
}

// Takes the nearest keys from the head of a bucket whose keys arrived
// nearest first: `load` of them and every key equal to the last, so that a
// key lies wholly in the window or wholly in the bucket.
void Values::take_nearest(std::size_t bucket) {
  bool below = bucket < window_;
  KeyList& list = buckets_[bucket];
  new_keys_.clear();
  new_counts_.clear();
  std::uint64_t taken = 0;
  while (list.head != nullptr) {
    Chunk* chunk = list.head;
    std::size_t i = 0;
    for (; i < chunk->size; ++i) {
      std::uint64_t key = chunk->keys[i];
      if (!new_keys_.empty() && key == new_keys_.back()) {
        ++new_counts_.back();
      } else if (new_keys_.size() < limits_.load) {
        new_keys_.push_back(key);
        new_counts_.push_back(1);
      } else {
        break;
      }
    }
    taken += i;
    if (i < chunk->size) {
      std::memmove(chunk->keys, chunk->keys + i, (chunk->size - i) * sizeof chunk->keys[0]);
      chunk->size -= i;
      if (chunk == list.tail) list.end = chunk->keys + chunk->size;
      break;
    }
    list.head = chunk->next;
    pool_.give_back(chunk);
  }
  list.count -= taken;
  if (below) {
    std::reverse(new_keys_.begin(), new_keys_.end());
    std::reverse(new_counts_.begin(), new_counts_.end());
  }
  place_runs(below);
  if (list.count == 0) {
    list = KeyList{};
    absorb(bucket);
  } else if (below) {
    starts_[window_] = new_keys_.front();
  } else {
    starts_[bucket] = new_keys_.back() + 1;
  }
}

// Sorts a small bucket into runs and puts them in the window.
void Values::sort_whole(std::size_t bucket) {
  KeyList& list = buckets_[bucket];
  sorting_.clear();
  for (const Chunk* chunk = list.head; chunk != nullptr; chunk = chunk->next)
    sorting_.insert(sorting_.end(), chunk->keys, chunk->keys + chunk->size);
  list.clear(pool_);
  std::sort(sorting_.begin(), sorting_.end());
  new_keys_.clear();
  new_counts_.clear();
  for (std::uint64_t key : sorting_) {
    if (!new_keys_.empty() && key == new_keys_.back()) {
      ++new_counts_.back();
    } else {
      new_keys_.push_back(key);
      new_counts_.push_back(1);
    }
  }
  bool below = bucket < window_;
  place_runs(below);
  absorb(bucket);
}

// Puts the runs of new_keys_ and new_counts_ below or above the window's.
void Values::place_runs(bool below) {
  std::size_t added = new_keys_.size();
  if (below) {
    std::memmove(&keys_[added], &keys_[0], runs_ * sizeof keys_[0]);
    std::memmove(&counts_[added], &counts_[0], runs_ * sizeof counts_[0]);
    std::copy(new_keys_.begin(), new_keys_.end(), &keys_[0]);
    std::copy(new_counts_.begin(), new_counts_.end(), &counts_[0]);
    run_ += added;
  } else {
    std::copy(new_keys_.begin(), new_keys_.end(), &keys_[runs_]);
    std::copy(new_counts_.begin(), new_counts_.end(), &counts_[runs_]);
  }
  runs_ += added;
}

// The window's range takes in that of an emptied bucket beside it.
void Values::absorb(std::size_t bucket) {
  if (bucket < window_) {
    starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(window_));
    --window_;
  } else {
    starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(bucket));
  }
  buckets_.erase(buckets_.begin() + static_cast<std::ptrdiff_t>(bucket));
}

// Splits a bucket by the bits of its keys below the highest in which its
// least and greatest keys differ: into buckets of equal ranges, leaving out
// those that would be empty. The keys keep their order, so a bucket split
// from one whose keys went outward goes outward too.
void Values::split(std::size_t bucket, Span span) {
  bool below = bucket < window_;
  auto width = static_cast<int>(std::bit_width(span.greatest - span.least));
  int shift = std::max(0, width - split_bits);
  KeyList& list = buckets_[bucket];
  for (Chunk* chunk = list.head; chunk != nullptr;) {
    for (std::size_t i = 0; i < chunk->size; ++i) {
      std::uint64_t key = chunk->keys[i];
      parts_[(key - span.least) >> shift].append(key, below, pool_);
    }
    Chunk* next = chunk->next;
    pool_.give_back(chunk);
    chunk = next;
  }
  list = KeyList{};
  std::vector<std::uint64_t> starts;
  std::vector<KeyList> lists;
  for (std::size_t part = 0; part < parts_.size(); ++part) {
    if (parts_[part].count == 0) continue;
    starts.push_back(lists.empty() ? starts_[bucket] : span.least + (std::uint64_t{part} << shift));
    lists.push_back(parts_[part]);
    parts_[part] = KeyList{};
  }
  auto at = static_cast<std::ptrdiff_t>(bucket);
  starts_.erase(starts_.begin() + at);
  starts_.insert(starts_.begin() + at, starts.begin(), starts.end());
  buckets_.erase(buckets_.begin() + at);
  buckets_.insert(buckets_.begin() + at, lists.begin(), lists.end());
  if (below) window_ += lists.size() - 1;
}

// Keeps the runs within a quarter of the window's room of the cursor and
// gives the others, on each side, a bucket of their own beside the window,
// their keys appended nearest first.
void Values::shed() {
  ++layout_;
  std::size_t keep = limits_.window_runs / 4;
  std::size_t first = run_ > keep ? run_ - keep : 0;
  std::size_t stop = std::min(runs_, run_ + keep + 1);
  auto after_window = static_cast<std::ptrdiff_t>(window_ + 1);
  if (stop < runs_) {
    KeyList list;
    for (std::size_t run = stop; run < runs_; ++run) {
      for (std::uint64_t n = 0; n < counts_[run]; ++n) list.append(keys_[run], false, pool_);
    }
    starts_.insert(starts_.begin() + after_window, keys_[stop]);
    buckets_.insert(buckets_.begin() + after_window, list);
  }
  if (first > 0) {
    KeyList list;
    for (std::size_t run = first; run-- > 0;) {
      for (std::uint64_t n = 0; n < counts_[run]; ++n) list.append(keys_[run], true, pool_);
    }
    starts_.insert(starts_.begin() + after_window, keys_[first]);
    buckets_.insert(buckets_.begin() + static_cast<std::ptrdiff_t>(window_), list);
    ++window_;
  }
  std::memmove(&keys_[0], &keys_[first], (stop - first) * sizeof keys_[0]);
  std::memmove(&counts_[0], &counts_[first], (stop - first) * sizeof counts_[0]);
  runs_ = stop - first;
  run_ -= first;
}

// Joins neighbours while there are too many buckets: each time the two
// with the fewest keys between them, leaving the buckets beside the window
// as they are, as those are the next to be loaded.
void Values::tidy() {
  while (buckets_.size() - 1 > limits_.buckets) {
    std::size_t best = 0;
    std::uint64_t fewest = ~std::uint64_t{0};
    for (std::size_t bucket = 0; bucket + 1 < buckets_.size(); ++bucket) {
      if (bucket + 2 >= window_ && bucket <= window_ + 1) continue;
      std::uint64_t keys = buckets_[bucket].count + buckets_[bucket + 1].count;
      if (keys < fewest) {
        fewest = keys;
        best = bucket;
      }
    }
    join(best);
  }
}

// Joins bucket `bucket` and the one after it, the nearer one's keys first.
void Values::join(std::size_t bucket) {
  KeyList& lower = buckets_[bucket];
  KeyList& upper = buckets_[bucket + 1];
  if (bucket < window_) {
    upper.join(lower);
    lower = upper;
  } else {
    lower.join(upper);
  }
  auto after = static_cast<std::ptrdiff_t>(bucket + 1);
  starts_.erase(starts_.begin() + after);
  buckets_.erase(buckets_.begin() + after);
  if (bucket < window_) --window_;
}

}  // namespace runmedian
