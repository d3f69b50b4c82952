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
    // A pair longer than 16 pieces is answered by one loop that shares each
    // product among the cores: on two cores, ten pairs of 10^6 digits (2 MB
    // each) took 73 ms in pieces of 64 KB, and 97 ms in pieces of 256 KB,
    // where each pair went to one thread alone.
    std::size_t{1} << 16,
};

}  // namespace

int main(int argc, char* argv[]) { return textio::run(program, argc, argv); }
