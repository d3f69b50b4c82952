#pragma once

#include <vector>

#include "driver/program.h"

namespace e2e {

// What a program's cases are made of.
enum class Reads { tokens, lines };

struct ListedProgram {
  const driver::Program& program;
  Reads reads;
};

// Every program of programs.txt, in its order.
const std::vector<ListedProgram>& listed_programs();

}  // namespace e2e
