/*
 * Hands the command line to driver::run along with the gridhint program description.
 */
#include "driver/run.h"
#include "gridhint/loop.h"

int main(int argc, char* argv[]) { return driver::run(gridhint::program, argc, argv); }
