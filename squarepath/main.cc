#include "squarepath/loop.h"
#include "textio/run.h"

namespace {

constexpr textio::Program program{
    "squarepath",
    "Print the cell that each step number reaches on a path that fills the\n"
    "plane square by square.",
    "Input: whitespace-separated step numbers from 1 to 2^63 - 1; 0 ends the run.\n"
    "Output: the cell's column and row, 'X Y', on a line for each step.\n",
    squarepath::answer_steps,
    squarepath::find_cut,
};

}  // namespace

int main(int argc, char* argv[]) { return textio::run(program, argc, argv); }
