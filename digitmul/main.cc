/*
 * Starts the digitmul program through the shared command-line driver.
 */
#include "digitmul/loop.h"
#include "driver/run.h"

int main(int argc, char* argv[]) { return driver::run(digitmul::program, argc, argv); }
