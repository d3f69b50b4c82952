#include "sumreach/loop.h"
#include "textio/run.h"

namespace {

constexpr textio::Program program{
    "sumreach",
    "For each pair of a start value and a target, print the first term at which\n"
    "the sum of consecutive integers from the start value reaches the target.",
    "Input: whitespace-separated pairs START TARGET, numbers as C's strtod\n"
    "reads them; a target must be 0 or more.\n"
    "Output: the first term reaching the target, on a line for each pair.\n",
    sumreach::answer_pairs,
    sumreach::find_cut,
};

}  // namespace

int main(int argc, char* argv[]) { return textio::run(program, argc, argv); }
