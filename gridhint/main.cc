#include "gridhint/loop.h"
#include "textio/run.h"

int main() { return textio::run("gridhint", gridhint::annotate_fields); }
