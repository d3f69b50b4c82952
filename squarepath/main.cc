/*
 * Runs the squarepath program through the shared command-line driver.
 */
#include "driver/run.h"
#include "squarepath/loop.h"

int main(int argc, char* argv[]) { return driver::run(squarepath::program, argc, argv); }
