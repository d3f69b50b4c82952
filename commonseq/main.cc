/*
 * Runs the commonseq program through the driver with the command-line arguments.
 */
#include "commonseq/loop.h"
#include "driver/run.h"

int main(int argc, char* argv[]) { return driver::run(commonseq::program, argc, argv); }
