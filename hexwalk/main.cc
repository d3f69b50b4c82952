/*
 * Hands the command line and hexwalk's program to driver::run.
 */
#include "driver/run.h"
#include "hexwalk/loop.h"

int main(int argc, char* argv[]) { return driver::run(hexwalk::program, argc, argv); }
