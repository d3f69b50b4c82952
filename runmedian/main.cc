/*
 * Hands the runmedian program and the command line to the driver.
 */
#include "driver/run.h"
#include "runmedian/loop.h"

int main(int argc, char* argv[]) { return driver::run(runmedian::program, argc, argv); }
