#include "runmedian/loop.h"
#include "textio/run.h"

namespace {

constexpr textio::Program program{
    "runmedian",
    "Print the median of all the numbers read so far after each number.",
    "Input: whitespace-separated numbers, as C's strtod reads them.\n"
    "Output: the running median after each number, on a line of its own.\n",
    runmedian::write_medians,
    nullptr,
};

}  // namespace

int main(int argc, char* argv[]) { return textio::run(program, argc, argv); }
