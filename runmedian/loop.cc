#include "runmedian/loop.h"

#include "runmedian/values.h"
#include "textio/errors.h"
#include "textio/numbers.h"
#include "textio/rounded.h"

namespace runmedian {

void write_medians(textio::Input& in, textio::Output& out) {
  Values values;
  for (;;) {
    textio::Number<textio::Real> number = textio::read_real(in);
    if (number.status == textio::NumberStatus::end_of_input) return;
    if (number.status != textio::NumberStatus::ok) textio::reject(in, "a finite number");
    values.insert(number.value.value);
    textio::write_rounded(out, values.find_median());
    out.put('\n');
    out.answered(1);
  }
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
