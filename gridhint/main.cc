#include "gridhint/cuts.h"
#include "gridhint/loop.h"
#include "textio/run.h"

namespace {

constexpr textio::Program program{
    "gridhint",
    "Print each field of cells with every cell that is not flagged replaced by\n"
    "the number of flagged cells among its up to eight neighbours.",
    "Input: fields, each a header ROWS COLUMNS and then its cells, '*' for a\n"
    "flagged cell; every byte that is not whitespace is a cell; 0 0 ends the run.\n"
    "Output: 'Field #N:' and the field's rows, fields apart by an empty line.\n",
    gridhint::annotate_fields,
    gridhint::find_cut,
};

}  // namespace

int main(int argc, char* argv[]) { return textio::run(program, argc, argv); }
