#include "runmedian/loop.h"
#include "textio/run.h"

int main() { return textio::run("runmedian", runmedian::write_medians); }
