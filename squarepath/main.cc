#include "squarepath/answer.h"
#include "textio/run.h"

int main() { return textio::run("squarepath", squarepath::answer_steps); }
