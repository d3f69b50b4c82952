#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace e2e {

// A recorded run of one program: PROGRAM/cases/NAME.in is the input,
// NAME.out the exact standard output, and NAME.err, when present, the exact
// standard error, which also means exit status 1 (status 0 and no standard
// error otherwise).
struct Case {
  std::string program;
  std::string name;
  std::string input;
  std::string out;
  std::optional<std::string> err;
};

// Names a case in test listings.
inline void PrintTo(const Case& c, std::ostream* os) { *os << c.program << "/cases/" << c.name; }

// Every case of every program folder, in a stable order.
std::vector<Case> all_cases();

// A name for a case in test listings: PROGRAM_NAME with every byte that is
// not a letter or a digit made '_'.
std::string test_name(const Case& c);

// The programs that have cases, in a stable order.
std::vector<std::string> programs_with_cases();

}  // namespace e2e
