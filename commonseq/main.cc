#include "commonseq/loop.h"
#include "textio/run.h"

int main() { return textio::run("commonseq", commonseq::compare_pairs); }
