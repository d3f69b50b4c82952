#include "driver/command_line.h"

#include <getopt.h>

#include <charconv>
#include <cstdio>
#include <string_view>

#include "textio/errors.h"

namespace driver {
namespace {

// What getopt_long returns for an operand when the option string starts
// with '-': operands come back in order, whatever POSIXLY_CORRECT says.
constexpr int operand = 1;
constexpr int help = 'h' + 256;
constexpr int version = 'v' + 256;

constexpr const char* short_options = "-j:q";
const option long_options[] = {
    {"jobs", required_argument, nullptr, 'j'},
    {"quiet", no_argument, nullptr, 'q'},
    {"help", no_argument, nullptr, help},
    {"version", no_argument, nullptr, version},
    {nullptr, 0, nullptr, 0},
};

bool parse_jobs(std::string_view text, unsigned& jobs) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, jobs);
  return !text.empty() && error == std::errc() && stop == end && jobs <= CommandLine::most_jobs;
}

CommandLine asking(CommandLine::Request request) {
  CommandLine line;
  line.request = request;
  return line;
}

CommandLine misuse(const char* program) {
  std::fprintf(stderr, "Try '%s --help' for more information.\n", program);
  return asking(CommandLine::Request::misuse);
}

}  // namespace

CommandLine parse_command_line(const char* program, int argc, char* const argv[]) {
  // getopt names the program after argv[0], which may be a path: it gets
  // the program's own name instead, as every other message does.
  std::vector<char*> args(argv, argv + argc);
  std::string name = program;
  if (args.empty()) args.push_back(nullptr);
  args[0] = name.data();
  args.push_back(nullptr);
  CommandLine line;
  optind = 0;  // starts getopt afresh
  opterr = 1;
  int count = static_cast<int>(args.size()) - 1;
  for (int option; (option = getopt_long(count, args.data(), short_options, long_options, nullptr)) != -1;) {
    switch (option) {
      case operand:
        line.files.emplace_back(optarg);
        break;
      case 'j':
        if (!parse_jobs(optarg, line.jobs)) {
          std::fprintf(stderr, "%s: invalid number of jobs: %s (expected 1 to %u, or 0 for every core)\n",
                       program, textio::quote(optarg, '\'').c_str(), CommandLine::most_jobs);
          return misuse(program);
        }
        break;
      case 'q':
        line.quiet = true;
        break;
      case help:
        return asking(CommandLine::Request::help);
      case version:
        return asking(CommandLine::Request::version);
      default:
        return misuse(program);
    }
  }
  for (int i = optind; i < count; ++i) line.files.emplace_back(args[static_cast<std::size_t>(i)]);
  return line;
}

}  // namespace driver
