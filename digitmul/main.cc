#include "digitmul/loop.h"
#include "textio/run.h"

int main() { return textio::run("digitmul", digitmul::multiply_pairs); }
