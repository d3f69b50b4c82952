#include "hexwalk/loop.h"
#include "textio/run.h"

namespace {

constexpr textio::Program program{
    "hexwalk",
    "Print the cell that each step number reaches on a spiral over a grid of\n"
    "hexagons.",
    "Input: whitespace-separated step numbers from 1 to 2^63 - 1; a token that\n"
    "does not begin with an integer ends the run quietly.\n"
    "Output: the cell's coordinates, 'X Y', on a line for each step.\n",
    hexwalk::answer_steps,
    hexwalk::find_cut,
};

}  // namespace

int main(int argc, char* argv[]) { return textio::run(program, argc, argv); }
