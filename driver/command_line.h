#pragma once

#include <string>
#include <vector>

namespace driver {

// What the command line asks for.
struct CommandLine {
  enum class Request { run, help, version, misuse };

  static constexpr unsigned most_jobs = 1024;

  Request request = Request::run;
  // The inputs in order, "-" for standard input; none reads standard input.
  std::vector<std::string> files;
  // The cores to answer on; 0 for every core the process may use.
  unsigned jobs = 0;
  // No progress line.
  bool quiet = false;
};

// Parses `PROGRAM [OPTION]... [FILE]...` with getopt_long's syntax: options
// and operands in any order, "--" ending the options, --help and --version
// answered as soon as they are met. For a bad option or value, writes
// getopt's message (or one of the same form) and "Try 'PROGRAM --help' for
// more information." to standard error and asks for Request::misuse. Reads
// no environment: the order of the arguments alone decides.
CommandLine parse_command_line(const char* program, int argc, char* const argv[]);

}  // namespace driver
