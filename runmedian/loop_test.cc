#include "runmedian/loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "e2e/loop_runs.h"
#include "numeric/extended.h"
#include "runmedian/medians.h"
#include "testkit/run_in_memory.h"
#include "textio/errors.h"
#include "textio/input.h"
#include "textio/output.h"
#include "textio/sources.h"
#include "threads/pool.h"

namespace runmedian {
namespace {

TEST(WriteMedians, WritesAMedianAfterEachNumber) {
  e2e::expect_runs(write_medians, {
                                      {"", ""},
                                      {" \n\t\r\n", ""},
                                      {"1 3 2 4 5\n", "1\n2\n2\n2\n3\n"},
                                      {"2.6\n2.6\n-1\n", "3\n2\n3\n"},
                                      {"7", "7\n"},
                                      {"2.6", "3\n"},
                                      {"2.5", "2\n"},
                                      {"3.5", "4\n"},
                                      {"-1 -2", "-1\n-2\n"},
                                      {"3\r\n1\r\n2\r\n", "3\n2\n2\n"},
                                      {"-0.4 -0.0 0", "-0\n-1\n-0\n"},
                                      {"-0 0 -0", "-0\n0\n0\n"},
                                  });
}

TEST(WriteMedians, WritesEveryDigitOfAHugeMedian) {
  std::string huge = "1" + std::string(22, '0');
  EXPECT_EQ(huge + "\n" + huge + "\n", e2e::answers(write_medians, "1e22 1e22"));
  EXPECT_EQ("-" + huge + "\n", e2e::answers(write_medians, "-1e22"));
}

TEST(WriteMedians, RejectsWhatIsNotAFiniteNumberAfterTheEarlierMedians) {
  e2e::expect_runs(write_medians, {
                                      {"1.5abc", "2\n", 1, "expected a finite number, found \"abc\""},
                                      {"1\n2\nx", "1\n1\n", 3, "expected a finite number, found \"x\""},
                                      {"1 inf", "1\n", 1, "expected a finite number, found \"inf\""},
                                      {"NaN", "", 1, "expected a finite number, found \"NaN\""},
                                      {"4\n-1e309", "4\n", 2, "expected a finite number, found \"-1e309\""},
                                      {"+-1", "", 1, "expected a finite number, found \"+-1\""},
                                  });
}

// What a sorted array with stable insertion holds at its middle after each
// value, found offline so that long streams can be checked: each value's
// place in a stable sort of all of them, and after each value the value at
// the middle of the places taken so far, found by counting them in a
// Fenwick tree. Written as printf's "%.0f" writes it.
std::string stable_sort_medians(const std::vector<double>& values) {
  std::size_t n = values.size();
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
  std::vector<std::size_t> place(n);
  for (std::size_t p = 0; p < n; ++p) place[order[p]] = p;
  std::vector<std::size_t> tree(n + 1, 0);
  std::size_t top = 1;
  while (top * 2 <= n) top *= 2;
  // The value at the rank-th place taken (from 0).
  auto at_rank = [&](std::size_t rank) {
    std::size_t p = 0;
    for (std::size_t step = top; step > 0; step /= 2) {
      if (p + step <= n && tree[p + step] <= rank) {
        p += step;
        rank -= tree[p];
      }
    }
    return values[order[p]];
  };
  std::string out;
  char text[400];
  for (std::size_t k = 0; k < n; ++k) {
    for (std::size_t i = place[k] + 1; i <= n; i += i & (0 - i)) ++tree[i];
    double lower = at_rank(k / 2);
    double median = lower;
    if (k % 2 == 1) {
      double upper = at_rank(k / 2 + 1);
      median = std::floor(static_cast<double>((numeric::extended{upper} + lower) / 2));
    }
    std::snprintf(text, sizeof text, "%.0f\n", median);
    out += text;
  }
  return out;
}

// A stream of number tokens of one order and tie pattern, with the values
// strtod gives them, separated by assorted whitespace.
struct Stream {
  std::string text;
  std::vector<double> values;
};

struct Pattern {
  const char* name;
  // The token of value i of n.
  std::string (*token)(std::size_t i, std::size_t n, std::mt19937_64& random);
};

std::string decimal(long long cents) {
  char text[40];
  std::snprintf(text, sizeof text, "%s%lld.%02lld", cents < 0 ? "-" : "", std::llabs(cents) / 100,
                std::llabs(cents) % 100);
  return text;
}

const std::vector<Pattern>& patterns() {
  static const std::vector<Pattern> table = {
      {"random",
       [](std::size_t, std::size_t, std::mt19937_64& r) {
         return decimal(static_cast<long long>(r() % 200000001) - 100000000);
       }},
      {"ascending", [](std::size_t i, std::size_t, std::mt19937_64&) { return std::to_string(i) + ".5"; }},
      {"descending", [](std::size_t i, std::size_t n, std::mt19937_64&) { return std::to_string(n - i); }},
      {"all equal", [](std::size_t, std::size_t, std::mt19937_64&) { return std::string("-17.25"); }},
      {"few distinct, signed zeros",
       [](std::size_t, std::size_t, std::mt19937_64& r) {
         const char* tokens[] = {"-0", "0", "0.0", "-0.00", "1", "-1", "2.5", "-2.5"};
         return std::string(tokens[r() % 8]);
       }},
      {"huge values",
       [](std::size_t, std::size_t, std::mt19937_64& r) {
         std::string digits = std::to_string(1 + r() % 9) + std::string(20 + r() % 285, '0');
         digits[1 + r() % 15] = static_cast<char>('0' + r() % 10);
         return (r() % 2 == 0 ? "-" : "") + digits;
       }},
      {"means that need extended precision",
       [](std::size_t, std::size_t, std::mt19937_64& r) {
         // Neighbouring integers just above 2^60, whose sums a double cannot hold.
         return std::to_string((1ULL << 60) + (r() % 64) * 256);
       }},
      {"exponents and hexadecimal",
       [](std::size_t i, std::size_t, std::mt19937_64& r) {
         return i % 2 == 0 ? std::to_string(r() % 1000) + "e-" + std::to_string(r() % 5)
                           : "0x" + std::to_string(r() % 100) + "p" + std::to_string(r() % 9);
       }},
  };
  return table;
}

Stream stream_of(const Pattern& pattern, std::size_t n) {
  std::mt19937_64 random(n);
  const char* spaces[] = {"\n", " ", "\t", "\r\n", "  \n"};
  Stream stream;
  for (std::size_t i = 0; i < n; ++i) {
    std::string token = pattern.token(i, n, random);
    stream.text += token;
    stream.text += spaces[random() % 5];
    stream.values.push_back(std::strtod(token.c_str(), nullptr));
  }
  return stream;
}

// What the loop wrote, reading `input` in reads of `chunk` bytes of which
// every `stall_every`th (none when 0) finds no input ready; and what it had
// given its output when its input ended.
struct StalledRun {
  std::string out;
  std::size_t before_end = 0;
};

StalledRun run_with_stalls(std::string_view input, std::size_t chunk, std::size_t stall_every) {
  StalledRun run;
  textio::Sources sources(input, chunk, stall_every);
  textio::Output out(run.out, 64);
  textio::Input in(sources, &out);
  write_medians(in, out);
  run.before_end = in.output_before_end();
  out.flush();
  return run;
}

// Runs the loop with a shared pool of each size: 1 keeps the order on the
// reading thread, 2 and 3 on a helper (the third thread has nothing to do).
class WriteMediansOnThreads : public testing::Test {
 protected:
  ~WriteMediansOnThreads() override { threads::set_shared_pool_size(1); }
  static constexpr unsigned job_counts[] = {1, 2, 3};
};

// Sizes around a block of values, read whole, a byte at a time, and in
// reads some of which find no input ready, so that blocks are handed on
// part filled anywhere (and a helper keeps the order after the first few
// of them): the medians of the stable sorted array, whatever the threads
// and the reads.
TEST_F(WriteMediansOnThreads, AgreesWithTheStableSortedArray) {
  constexpr std::size_t block = Medians::block_values;
  for (const Pattern& pattern : patterns()) {
    for (std::size_t n : {std::size_t{1}, std::size_t{2}, block, block + 1, 2 * block + 5}) {
      Stream stream = stream_of(pattern, n);
      std::string expected = stable_sort_medians(stream.values);
      for (unsigned jobs : job_counts) {
        threads::set_shared_pool_size(jobs);
        std::string where = std::string(pattern.name) + ", " + std::to_string(n) + " values, " +
                            std::to_string(jobs) + " jobs";
        EXPECT_EQ(expected, testkit::run_in_memory(write_medians, stream.text).out) << where;
        EXPECT_EQ(expected, testkit::run_in_memory(write_medians, stream.text, 1).out) << where << ", bytes";
        EXPECT_EQ(expected, run_with_stalls(stream.text, 7, 50).out) << where << ", stalls every 350 bytes";
        EXPECT_EQ(expected, run_with_stalls(stream.text, 4096, 1).out)
            << where << ", stalls every 4096 bytes";
      }
    }
  }
}

TEST_F(WriteMediansOnThreads, AgreesWithTheStableSortedArrayPastARingOfBlocks) {
  std::size_t n = Medians::ring_blocks * Medians::block_values * 5 / 4;
  for (const char* name : {"random", "ascending", "few distinct, signed zeros"}) {
    const Pattern& pattern = *std::find_if(patterns().begin(), patterns().end(),
                                           [&](const Pattern& p) { return std::string(p.name) == name; });
    Stream stream = stream_of(pattern, n);
    std::string expected = stable_sort_medians(stream.values);
    for (unsigned jobs : job_counts) {
      threads::set_shared_pool_size(jobs);
      EXPECT_EQ(expected, testkit::run_in_memory(write_medians, stream.text).out)
          << name << ", " << jobs << " jobs";
      EXPECT_EQ(expected, run_with_stalls(stream.text, 4093, 5).out) << name << ", " << jobs << " jobs";
    }
  }
}

// When every read may wait, each one finds every median of the values
// before it written: so does the read that meets the end of the input.
TEST_F(WriteMediansOnThreads, WritesEveryMedianBeforeAReadThatMayWait) {
  for (std::size_t n : {std::size_t{1}, std::size_t{5000}}) {
    Stream stream = stream_of(patterns()[0], n);
    std::string expected = stable_sort_medians(stream.values);
    for (unsigned jobs : job_counts) {
      threads::set_shared_pool_size(jobs);
      for (std::size_t chunk : std::initializer_list<std::size_t>{1, 100, 1 << 20}) {
        StalledRun run = run_with_stalls(stream.text, chunk, 1);
        EXPECT_EQ(expected.size(), run.before_end) << n << " values, " << jobs << " jobs, reads of " << chunk;
      }
    }
  }
}

// An error after a few blocks of values comes after all their medians, on
// its own line, at every job count and with stalls.
TEST_F(WriteMediansOnThreads, RejectsATokenAfterTheMediansOfEveryValueBeforeIt) {
  Stream stream = stream_of(patterns()[0], (Medians::blocks_alone + 2) * Medians::block_values + 3);
  std::string input = stream.text + "\n12x";
  stream.values.push_back(12);  // "12x" is 12, then the token "x"
  std::string expected = stable_sort_medians(stream.values);
  std::int64_t lines = 1 + static_cast<std::int64_t>(std::count(input.begin(), input.end(), '\n'));
  for (unsigned jobs : job_counts) {
    threads::set_shared_pool_size(jobs);
    for (std::size_t stall_every : std::initializer_list<std::size_t>{0, 2}) {
      std::string out;
      try {
        textio::Sources sources(input, 1000, stall_every);
        textio::Output output(out, 64);
        textio::Input in(sources, &output);
        try {
          write_medians(in, output);
        } catch (...) {
          output.flush();
          throw;
        }
        ADD_FAILURE() << "no error";
      } catch (const textio::InputError& error) {
        EXPECT_EQ(lines, error.where.line);
        EXPECT_EQ("expected a finite number, found \"x\"", error.message);
      }
      EXPECT_EQ(expected, out) << jobs << " jobs, stalls every " << stall_every;
    }
  }
}

}  // namespace
}  // namespace runmedian
