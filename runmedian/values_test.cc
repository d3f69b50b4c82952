#include "runmedian/values.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <random>
#include <vector>

#include "numeric/extended.h"

namespace runmedian {
namespace {

// The plain algorithm: an ascending array, each value inserted after every
// value not greater than it, the median read off the middle.
class SortedArray {
 public:
  void insert(double x) {
    std::size_t i = data_.size();
    data_.push_back(x);
    for (; i > 0 && data_[i - 1] > x; --i) data_[i] = data_[i - 1];
    data_[i] = x;
  }
  double find_median() const {
    std::size_t n = data_.size();
    if (n % 2 == 1) return data_[n / 2];
    return std::floor(static_cast<double>((numeric::extended{data_[n / 2]} + data_[n / 2 - 1]) / 2));
  }

 private:
  std::vector<double> data_;
};

// Feeds the stream to both and compares every median bit for bit, so that 0
// and -0 are told apart.
void expect_same_medians(const std::vector<double>& stream, std::size_t window) {
  Values values(window);
  SortedArray reference;
  for (std::size_t i = 0; i < stream.size(); ++i) {
    values.insert(stream[i]);
    reference.insert(stream[i]);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(reference.find_median()),
              std::bit_cast<std::uint64_t>(values.find_median()))
        << "after value #" << i + 1 << " (" << stream[i] << "), window " << window;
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

TEST(Values, FormsTheSumOfTheMiddleValuesBeyondTheRangeOfADouble) {
  Values values;
  values.insert(DBL_MAX);
  values.insert(DBL_MAX);
  EXPECT_EQ(std::numeric_limits<long double>::digits >= 64 ? DBL_MAX : INFINITY, values.find_median());
}

TEST(Values, AgreesWithTheSortedArrayOnStreamsWithRepeatsAndSignedZeros) {
  std::mt19937_64 random(17);
  for (int stream_number = 0; stream_number < 60; ++stream_number) {
    std::uniform_int_distribution<int> small(-6, 6);
    std::vector<double> stream(1 + random() % 2000);
    int shape = stream_number % 4;
    for (std::size_t i = 0; i < stream.size(); ++i) {
      double value = small(random) / 2.0;
      if (value == 0 && random() % 2) value = -0.0;
      if (shape == 1) value = std::ldexp(static_cast<double>(random() >> 11), -40) - 4096.0;
      if (shape == 2) value = static_cast<double>(stream.size() - i) + value;  // descending
      if (shape == 3) value = std::floor(static_cast<double>(i) / 7) + value;  // rising
      stream[i] = value;
    }
    for (std::size_t window : {1U, 3U, 64U, 4096U}) expect_same_medians(stream, window);
  }
}

TEST(Values, GrowsBeyondTenThousandValues) {
  std::vector<double> stream;
  for (int i = 12000; i > 0; --i) stream.push_back(i % 5 == 0 ? -0.0 : i % 1000);
  expect_same_medians(stream, 16);
}

}  // namespace
}  // namespace runmedian
