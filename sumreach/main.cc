#include "sumreach/pairs.h"
#include "textio/run.h"

int main() { return textio::run("sumreach", sumreach::answer_pairs); }
