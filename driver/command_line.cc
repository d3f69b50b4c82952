/*
 * Turns argv into a CommandLine the way getopt_long would. parse_command_line builds a Parser,
 * whose parse loop walks the arguments once and sends each operand to files and each option word
 * to long_option or short_options. Either of those may take the next argument as a value through
 * the shared cursor next_, and both end in take, which stores a value or, through asking, replaces
 * the whole result with a request. A request or fault stops the walk at once, so later arguments
 * are never looked at.
 */
#include "driver/command_line.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "textio/errors.h"

namespace driver {
namespace {

enum class Option { jobs, quiet, help, version };

struct LongOption {
  std::string_view name;
  Option option;
  bool takes_value;
};

// Any prefix of a name selects it when it prefixes only one entry, so "--jo" means --jobs and
// "--qu" means --quiet. A new entry sharing a prefix with another makes that prefix ambiguous.
constexpr std::array<LongOption, 4> long_options{{
    {"jobs", Option::jobs, true},
    {"quiet", Option::quiet, false},
    {"help", Option::help, false},
    {"version", Option::version, false},
}};

// from_chars takes no sign and no spaces, so "+1" and "4 " fail, and stop == end refuses trailing
// text. An overflowing number gives an error, and leading zeros pass: "0012" reads as 12. A value
// above most_jobs is stored before it is refused, but misuse then resets the whole result.
bool parse_jobs(std::string_view text, unsigned& jobs) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, jobs);
  return !text.empty() && error == std::errc() && stop == end && jobs <= CommandLine::most_jobs;
}

// Reads the arguments one by one, as getopt_long does with an option string
// that starts with '-' (operands kept in order, whatever POSIXLY_CORRECT
// says), and words its messages as it does.
class Parser {
 public:
  Parser(const char* program, int argc, char* const argv[]) : program_(program), argc_(argc), argv_(argv) {}

  CommandLine parse() {
    // next_ is a member so that long_option and short_options can take the following argument as a
    // value, moving the walk past it.
    for (next_ = 1; next_ < argc_;) {
      std::string_view argument = argv_[next_++];
      if (argument == "--") {
        while (next_ < argc_) line_.files.emplace_back(argv_[next_++]);
        break;
      }
      bool done = false;
      // A lone "-" is an operand, as is any word not starting with '-'.
      if (argument.size() < 2 || argument[0] != '-') {
        line_.files.emplace_back(argument);
      } else if (argument[1] == '-') {
        done = long_option(argument);
      } else {
        done = short_options(argument.substr(1));
      }
      // Returning here makes the first request win: "--help --bad" asks for help, and "--bad
      // --help" is misuse.
      if (done) return line_;
    }
    return line_;
  }

 private:
  // True when the command line is settled: a request, or a fault.
  bool long_option(std::string_view argument) {
    std::string_view body = argument.substr(2);
    // With no '=', find gives npos and substr keeps the whole body as the name.
    std::size_t equals = body.find('=');
    std::string_view name = body.substr(0, equals);
    const LongOption* found = nullptr;
    std::size_t matches = 0;
    // An exact name ends the search with one match. Otherwise every entry the name prefixes is
    // counted, so "--=x", whose name is empty, matches all four and is ambiguous.
    for (const LongOption& option : long_options) {
      if (option.name == name) {
        found = &option;
        matches = 1;
        break;
      }
      if (option.name.starts_with(name)) {
        found = &option;
        ++matches;
      }
    }
    if (matches == 0) return fault("unrecognized option '" + std::string(argument) + "'");
    if (matches > 1) {
      std::string message = "option '" + std::string(argument) + "' is ambiguous; possibilities:";
      for (const LongOption& option : long_options) {
        if (option.name.starts_with(name)) message += " '--" + std::string(option.name) + "'";
      }
      return fault(message);
    }
    // Messages give the full name, so "--qu=1" is reported as '--quiet' not allowing an argument.
    std::string full = "--" + std::string(found->name);
    if (!found->takes_value) {
      if (equals != std::string_view::npos) return fault("option '" + full + "' doesn't allow an argument");
      return take(found->option, {});
    }
    // A value after '=' may be empty, and parse_jobs refuses it. Without '=', the next argument is
    // taken even when it starts with '-'.
    if (equals != std::string_view::npos) return take(found->option, body.substr(equals + 1));
    if (next_ == argc_) return fault("option '" + full + "' requires an argument");
    return take(found->option, argv_[next_++]);
  }

  // The letters after a single '-', any number of them grouped.
  bool short_options(std::string_view letters) {
    for (std::size_t i = 0; i < letters.size(); ++i) {
      char letter = letters[i];
      if (letter == 'q') {
        line_.quiet = true;
        continue;
      }
      if (letter != 'j') return fault("invalid option -- '" + std::string(1, letter) + "'");
      // The letters after 'j' are its value, as in "-j4" or "-qj7". A 'j' that ends the group
      // takes the next argument instead.
      if (i + 1 < letters.size()) return take(Option::jobs, letters.substr(i + 1));
      if (next_ == argc_) return fault("option requires an argument -- 'j'");
      return take(Option::jobs, argv_[next_++]);
    }
    // False lets parse go on to the next argument.
    return false;
  }

  // Returns true only when the result is settled; storing a value or flag returns false.
  bool take(Option option, std::string_view value) {
    switch (option) {
      case Option::jobs:
        if (parse_jobs(value, line_.jobs)) return false;
        std::fprintf(stderr, "%s: invalid number of jobs: %s (expected 1 to %u, or 0 for every core)\n",
                     program_, textio::quote(value, '\'').c_str(), CommandLine::most_jobs);
        return misuse();
      case Option::quiet:
        line_.quiet = true;
        return false;
      case Option::help:
        return asking(CommandLine::Request::help);
      case Option::version:
        return asking(CommandLine::Request::version);
    }
    return false;
  }

  bool fault(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", program_, message.c_str());
    return misuse();
  }

  bool misuse() {
    std::fprintf(stderr, "Try '%s --help' for more information.\n", program_);
    return asking(CommandLine::Request::misuse);
  }

  // Resetting line_ drops the files, jobs and quiet gathered so far, so a request carries only its
  // kind.
  bool asking(CommandLine::Request request) {
    line_ = CommandLine();
    line_.request = request;
    return true;
  }

  const char* program_;
  int argc_;
  char* const* argv_;
  int next_ = 1;
  CommandLine line_;
};

}  // namespace

CommandLine parse_command_line(const char* program, int argc, char* const argv[]) {
  return Parser(program, argc, argv).parse();
}

}  // namespace driver
