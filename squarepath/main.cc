#include "squarepath/loop.h"
#include "textio/run.h"

int main() { return textio::run("squarepath", squarepath::answer_steps); }
