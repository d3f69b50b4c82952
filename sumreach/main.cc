/*
 * Hands the command line to driver::run with sumreach's program.
 */
#include "driver/run.h"
#include "sumreach/loop.h"

int main(int argc, char* argv[]) { return driver::run(sumreach::program, argc, argv); }
