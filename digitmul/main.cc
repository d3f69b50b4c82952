#include "digitmul/loop.h"
#include "textio/run.h"

namespace {

constexpr textio::Program program{
    "digitmul",
    "Multiply pairs of decimal digit strings of any length exactly.",
    "Input: whitespace-separated digit strings, taken two at a time.\n"
    "Output: the product of each pair on a line of its own, as wide as the\n"
    "operands make it (leading zeros carry over); 0 when either is the digit 0.\n",
    digitmul::multiply_pairs,
    digitmul::find_cut,
};

}  // namespace

int main(int argc, char* argv[]) { return textio::run(program, argc, argv); }
