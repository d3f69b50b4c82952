#include "sumreach/loop.h"
#include "textio/run.h"

int main() { return textio::run("sumreach", sumreach::answer_pairs); }
