#include "hexwalk/loop.h"
#include "textio/run.h"

int main() { return textio::run("hexwalk", hexwalk::answer_steps); }
