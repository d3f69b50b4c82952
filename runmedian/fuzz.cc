// Runs the whole read-answer-write loop over arbitrary input, served in
// pieces of varying size, and compares it with the plain algorithm over the
// same values: each inserted into a sorted array after every value not
// greater, the median read off the middle and written as printf's "%.0f"
// writes it; the same lines, and the same error or none, with its order
// kept on a helper thread, its input arriving in small reads, some of which
// find none ready in a second run; and the order structure,
// with limits small enough for short inputs to cross each of its changes,
// the same medians bit for bit.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "numeric/extended.h"
#include "runmedian/loop.h"
#include "runmedian/values.h"
#include "testkit/run_in_memory.h"
#include "textio/errors.h"
#include "textio/numbers.h"
#include "textio/sources.h"
#include "threads/pool.h"

namespace {

testkit::MemoryRun answer_plainly(std::string_view input, std::vector<double>& medians) {
  testkit::MemoryRun run;
  textio::Input in(input);
  std::vector<double> sorted;
  try {
    for (;;) {
      textio::Number<textio::Real> number = textio::read_real(in);
      if (number.status == textio::NumberStatus::end_of_input) return run;
      if (number.status != textio::NumberStatus::ok) textio::reject(in, "a finite number");
      double value = number.value.value;
      sorted.insert(std::upper_bound(sorted.begin(), sorted.end(), value), value);
      std::size_t n = sorted.size();
      double median = sorted[n / 2];
      if (n % 2 == 0)
        median = std::floor(static_cast<double>((numeric::extended{sorted[n / 2]} + sorted[n / 2 - 1]) / 2));
      medians.push_back(median);
      char text[400];
      std::snprintf(text, sizeof text, "%.0f\n", median);
      run.out += text;
    }
  } catch (const textio::InputError& error) {
    run.error = error;
  }
  return run;
}

testkit::MemoryRun answer_with_stalls(std::string_view input) {
  testkit::MemoryRun run;
  std::size_t size = input.size();
  textio::Sources sources(input, 1 + size % 31, 1 + size % 3);
  textio::Output out(run.out, 16);
  textio::Input in(sources, &out);
  try {
    runmedian::write_medians(in, out);
  } catch (const textio::InputError& error) {
    run.error = error;
  }
  out.flush();
  return run;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  // Set once: a new pool would start a thread for every input.
  static const bool two_threads = (threads::set_shared_pool_size(2), true);
  std::vector<double> medians;
  testkit::MemoryRun slow = answer_plainly(input, medians);
  testkit::MemoryRun fast = testkit::run_in_memory(runmedian::write_medians, input, 1 + size % 7, 64);
  if (!two_threads || !testkit::same_outcome(fast, slow)) std::abort();
  if (!testkit::same_outcome(answer_with_stalls(input), slow)) std::abort();
  // The values again, as the loop read them.
  runmedian::Values values(runmedian::Values::Limits{8, 4, 4});
  textio::Input in(input);
  for (double median : medians) {
    values.insert(textio::read_real(in).value.value);
    if (std::bit_cast<std::uint64_t>(values.find_median()) != std::bit_cast<std::uint64_t>(median))
      std::abort();
  }
  return 0;
}
