// numecho: the floor of runmedian's work, for the benchmark. It reads the
// numbers as runmedian reads them and writes each back as runmedian writes
// a median, through the same readers, writer and driver, keeping no order:
// runmedian's time beside this one is what keeping the order costs.
#include "driver/program.h"
#include "driver/run.h"
#include "textio/errors.h"
#include "textio/numbers.h"
#include "textio/rounded.h"

namespace {

void echo(textio::Input& in, textio::Output& out) {
  for (;;) {
    textio::Number<textio::Real> number = textio::read_real(in);
    if (number.status == textio::NumberStatus::end_of_input) return;
    if (number.status != textio::NumberStatus::ok) textio::reject(in, "a finite number");
    textio::write_rounded(out, number.value.value);
    out.put('\n');
    out.answered(1);
  }
}

constinit const driver::Program numecho{
    "numecho",
    "Print each number read, rounded to a whole number (runmedian without the medians).",
    "Input: whitespace-separated numbers, as C's strtod reads them.\n"
    "Output: each number as \"%.0f\" writes it, on a line of its own.\n",
    echo,
    nullptr,
};

}  // namespace

int main(int argc, char* argv[]) { return driver::run(numecho, argc, argv); }
