#pragma once

#include <string>
#include <string_view>

namespace textio {

// Input that cannot be answered: reported as "PROGRAM: line N: MESSAGE".
struct InputError {
  long line;
  std::string message;
};

// A failed read(2) or write(2): reported as "PROGRAM: ACTION error: REASON".
struct SystemError {
  const char* action;
  int error;
};

// The token in double quotes, cut to its first 40 bytes.
std::string quote(std::string_view token);

// "found \"TOKEN\"", or "found end of input" for an empty token.
std::string found(std::string_view token);

}  // namespace textio
