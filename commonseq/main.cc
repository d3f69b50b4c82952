#include "commonseq/loop.h"
#include "textio/run.h"

namespace {

constexpr textio::Program program{
    "commonseq",
    "Print the length of the longest common subsequence of each pair of lines.",
    "Input: lines taken two at a time; a first line beginning with '#' ends the run.\n"
    "Output: 'Case #N: you can visit at most L cities.' for each pair.\n",
    commonseq::compare_pairs,
    commonseq::find_cut,
};

}  // namespace

int main(int argc, char* argv[]) { return textio::run(program, argc, argv); }
