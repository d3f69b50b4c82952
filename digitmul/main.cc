#include "digitmul/spmul.h"
#include "textio/run.h"

int main() { return textio::run("digitmul", digitmul::multiply_pairs); }
