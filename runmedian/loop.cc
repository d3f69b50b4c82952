/*
 * Reads numbers and writes running medians. Values go into Medians in bulk straight from the
 * input's buffer, or one token at a time when none can be read that way. A PendingTie lets the
 * input have Medians write before a read that may wait.
 */
#include "runmedian/loop.h"

#include "runmedian/medians.h"
#include "textio/errors.h"
#include "textio/numbers.h"
#include "threads/pool.h"

namespace runmedian {
namespace {

// Ties the loop's medians to its input while the loop runs.
class PendingTie {
 public:
  PendingTie(textio::Input& in, Medians& medians) : in_(in) { in_.tie_pending(&medians); }
  // Untying also runs when an exception leaves the loop. The tie is declared after medians, so it
  // goes first and the input never points at a destroyed Medians.
  ~PendingTie() { in_.tie_pending(nullptr); }
  PendingTie(const PendingTie&) = delete;
  PendingTie& operator=(const PendingTie&) = delete;

 private:
  textio::Input& in_;
};

}  // namespace

void write_medians(textio::Input& in, textio::Output& out) {
  Medians medians(out, threads::shared_pool());
  PendingTie tie(in, medians);
  for (;;) {
    std::size_t count = textio::read_buffered_reals(in, medians.room());
    if (count > 0) {
      medians.added(count);
      continue;
    }
    textio::Number<textio::Real> number = textio::read_real(in);
    if (number.status == textio::NumberStatus::end_of_input) break;
    if (number.status != textio::NumberStatus::ok) {
      // Finishing first writes the medians of every earlier value ahead of the error.
      medians.finish();
      textio::reject(in, "a finite number");
    }
    medians.add(number.value.value);
  }
  medians.finish();
}

constinit const driver::Program program{
    "runmedian",
    "Print the median of all the numbers read so far after each number.",
    "Input: whitespace-separated numbers, as C's strtod reads them.\n"
    "Output: the running median after each number, on a line of its own.\n",
    write_medians,
    nullptr,
};

}  // namespace runmedian
