/*
 * Checks Values against a plain sorted array that it must match value for value: fixed examples,
 * the sign of the middle zero, a sum beyond the range of a double, and generated streams run under
 * small limits and under the defaults. Medians are compared bit for bit after every insert, so a
 * difference shows at the first value that causes it.
 */
#include "runmedian/values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "numeric/extended.h"

namespace runmedian {
namespace {

// The plain algorithm: an ascending array, each value inserted after every
// value not greater than it, the median read off the middle.
class SortedArray {
 public:
  void insert(double x) {
    // upper_bound puts x after every value equal to it, so equal values keep the order they were
    // read in; 0 and -0 compare equal, so a -0 read after a 0 lands after it, which is the stable
    // order Values keeps.
    auto at = std::upper_bound(data_.begin(), data_.end(), x);
    data_.insert(at, x);
  }
  double find_median() const {
    std::size_t n = data_.size();
    if (n % 2 == 1) return data_[n / 2];
    // For an even count the middle pair is n/2 - 1 and n/2. With {-1, -2} they are -2 and -1, the
    // mean is -1.5 and the floor is -2. The sum goes through numeric::extended, as Values
    // documents for its own median.
    return std::floor(static_cast<double>((numeric::extended{data_[n / 2]} + data_[n / 2 - 1]) / 2));
  }

 private:
  std::vector<double> data_;
};

// Comparing bit patterns instead of values, since 0 == -0 holds and would hide a wrong sign.
std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// Feeds the stream to both and compares every median bit for bit, so that 0
// and -0 are told apart.
void expect_same_medians(const std::vector<double>& stream, Values::Limits limits, const std::string& name) {
  Values values(limits);
  SortedArray reference;
  for (std::size_t i = 0; i < stream.size(); ++i) {
    values.insert(stream[i]);
    reference.insert(stream[i]);
    // ASSERT rather than EXPECT: the run stops at the first wrong median, and the message names
    // that value and the limits in use.
    ASSERT_EQ(bits(reference.find_median()), bits(values.find_median()))
        << name << ": after value #" << i + 1 << " (" << stream[i] << "), window of " << limits.window_runs
        << " runs, loads of " << limits.load << ", " << limits.buckets << " buckets";
  }
}

TEST(Values, GivesTheMedianOfTheExamples) {
  struct Row {
    std::vector<double> stream;
    std::vector<double> medians;
  };
  for (const Row& row : std::vector<Row>{
           {{1, 3, 2, 4, 5}, {1, 2, 2, 2, 3}},
           {{2.6, 2.6, -1}, {2.6, 2, 2.6}},
           {{1, 2}, {1, 1}},
           {{-1, -2}, {-1, -2}},
           {{3, 1, 2}, {3, 2, 2}},
           {{5, 5, 5}, {5, 5, 5}},
       }) {
    Values values;
    for (std::size_t i = 0; i < row.stream.size(); ++i) {
      values.insert(row.stream[i]);
      EXPECT_EQ(row.medians[i], values.find_median()) << i;
    }
  }
}

// In {0, -0, 0} the stable order keeps -0 in the middle. For {-0, 0} the sum -0 + 0 is +0, so the
// median is +0, while -0 + -0 stays -0.
TEST(Values, TakesTheZeroThatAStableSortLeavesInTheMiddle) {
  struct Row {
    std::vector<double> stream;
    double median;
  };
  for (const Row& row : std::vector<Row>{
           {{-0.0}, -0.0},
           {{0.0, -0.0, 0.0}, -0.0},
           {{-0.0, 0.0, -0.0}, 0.0},
           {{-0.0, -0.0}, -0.0},
           {{-0.0, 0.0}, 0.0},
           {{1, -0.0, 0.0, -0.0}, 0.0},
           {{-1, 0.0, -0.0, 0.0, -0.0}, -0.0},
       }) {
    Values values;
    for (double value : row.stream) values.insert(value);
    EXPECT_EQ(std::signbit(row.median), std::signbit(values.find_median())) << row.stream.size();
  }
}

// Where long double has at least 64 digits, the sum 2·DBL_MAX is held and halves back to DBL_MAX;
// otherwise it overflows to infinity.
TEST(Values, FormsTheSumOfTheMiddleValuesBeyondTheRangeOfADouble) {
  Values values;
  values.insert(DBL_MAX);
  values.insert(DBL_MAX);
  EXPECT_EQ(std::numeric_limits<long double>::digits >= 64 ? DBL_MAX : INFINITY, values.find_median());
}

// Streams of every order and tie pattern, long enough, with small limits,
// to cross each change of structure many times: the window shedding runs
// on either side, buckets loaded whole, taken from their heads, split
// (down to a bucket of one key) and joined.
struct Pattern {
  const char* name;
  std::function<double(std::size_t i, std::size_t n, std::mt19937_64& random)> value;
};

double uniform(std::mt19937_64& random, double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(random);
}

const std::vector<Pattern>& patterns() {
  static const std::vector<Pattern> table = {
      {"random",
       [](std::size_t, std::size_t, std::mt19937_64& r) { return std::round(uniform(r, -1e8, 1e8)) / 100; }},
      {"ascending",
       [](std::size_t i, std::size_t, std::mt19937_64&) { return static_cast<double>(i) - 500; }},
      {"descending",
       [](std::size_t i, std::size_t n, std::mt19937_64&) { return static_cast<double>(n - i) / 4; }},
      {"ascending with repeats",
       [](std::size_t i, std::size_t, std::mt19937_64&) { return std::floor(static_cast<double>(i) / 7); }},
      {"descending with repeats",
       [](std::size_t i, std::size_t n, std::mt19937_64&) {
         return std::floor(static_cast<double>(n - i) / 5);
       }},
      {"all equal", [](std::size_t, std::size_t, std::mt19937_64&) { return 42.5; }},
      {"few distinct, signed zeros",
       [](std::size_t, std::size_t, std::mt19937_64& r) {
         // r() % 7 - 3 gives -3 to 3, so the values are the halves from -1.5 to 1.5; a second draw
         // picks the sign of each zero.
         double value = static_cast<double>(static_cast<int>(r() % 7) - 3) / 2;
         return value == 0 && r() % 2 == 0 ? -0.0 : value;
       }},
      {"zeros of both signs",
       [](std::size_t, std::size_t, std::mt19937_64& r) { return r() % 3 == 0 ? -0.0 : 0.0; }},
      {"zeros among small values",
       [](std::size_t, std::size_t, std::mt19937_64& r) {
         int pick = static_cast<int>(r() % 5);
         // Scaling by 2^-1060 puts these values below the normal range of a double, right beside
         // both zeros.
         return pick == 0 ? -0.0 : pick == 1 ? 0.0 : std::ldexp(uniform(r, -1, 1), -1060);
       }},
      {"huge values",
       [](std::size_t, std::size_t, std::mt19937_64& r) {
         // Magnitudes run from 2^900 to just under 2^1023, so the sum of two middle values can
         // exceed DBL_MAX.
         double value = std::ldexp(uniform(r, 1, 2), 900 + static_cast<int>(r() % 123));
         return r() % 2 == 0 ? -value : value;
       }},
      {"means that need extended precision",
       [](std::size_t, std::size_t, std::mt19937_64& r) {
         // Neighbouring large integers, whose sums a double cannot hold.
         return std::ldexp(1, 60) + std::ldexp(static_cast<double>(r() % 64), 8);
       }},
      {"next to the largest double",
       [](std::size_t, std::size_t, std::mt19937_64& r) {
         double value = r() % 3 == 0 ? DBL_MAX : r() % 2 == 0 ? std::nextafter(DBL_MAX, 0.0) : 1e308;
         return r() % 4 == 0 ? -value : value;
       }},
      {"narrow range",
       [](std::size_t, std::size_t, std::mt19937_64& r) {
         // 5000 distinct values, all within 5000·2^-40 of 1000.
         return 1000 + std::ldexp(static_cast<double>(r() % 5000), -40);
       }},
      {"sawtooth", [](std::size_t i, std::size_t,
                      std::mt19937_64&) { return static_cast<double>((i * 37) % 1001) - 300; }},
      {"rising with noise", [](std::size_t i, std::size_t,
                               std::mt19937_64& r) { return static_cast<double>(i) + uniform(r, -40, 40); }},
      {"mostly one value", [](std::size_t, std::size_t,
                              std::mt19937_64& r) { return r() % 10 != 0 ? 7.0 : uniform(r, -1e6, 1e6); }},
      {"rising then falling",
       [](std::size_t i, std::size_t n, std::mt19937_64&) {
         return static_cast<double>(i < n / 2 ? i : n - i) + 0.5;
       }},
  };
  return table;
}

std::vector<double> stream_of(const Pattern& pattern, std::size_t n, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::vector<double> stream(n);
  // The stream depends only on the seed, so any failure can be replayed.
  for (std::size_t i = 0; i < n; ++i) stream[i] = pattern.value(i, n, random);
  return stream;
}

TEST(Values, AgreesWithTheSortedArrayOnEveryPatternWithSmallLimits) {
  for (const Pattern& pattern : patterns()) {
    for (Values::Limits limits :
         {Values::Limits{8, 4, 4}, Values::Limits{16, 8, 5}, Values::Limits{64, 40, 12}}) {
      expect_same_medians(stream_of(pattern, 3000, 7), limits, pattern.name);
    }
  }
}

TEST(Values, AgreesWithTheSortedArrayOnEveryPatternPastTheDefaultLimits) {
  // 40000 values go well past the 1024 runs, 512-key loads and 64 buckets of the default limits.
  for (const Pattern& pattern : patterns())
    expect_same_medians(stream_of(pattern, 40000, 11), {}, pattern.name);
}

}  // namespace
}  // namespace runmedian
