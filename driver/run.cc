#include "driver/run.h"

#include <algorithm>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "driver/command_line.h"
#include "driver/progress.h"
#include "pieces/piece_run.h"
#include "platform/errors.h"
#include "platform/output.h"
#include "platform/process.h"
#include "platform/terminal.h"
#include "textio/errors.h"
#include "textio/input.h"
#include "textio/output.h"
#include "textio/sources.h"
#include "threads/cores.h"
#include "threads/pool.h"

namespace driver {
namespace {

using textio::InputError;
using textio::Output;
using textio::SourceFailure;
using textio::Sources;
using textio::SystemError;

void report(const char* program, const std::string& message) {
  platform::write_all(platform::standard_error, std::string(program) + ": " + message + "\n");
}

std::string describe(const SystemError& error) {
  return std::string(error.action) + " error: " + platform::error_text(error.error);
}

std::string describe(const SourceFailure& failure) {
  return textio::quote_file_name(failure.name) + ": " + platform::error_text(failure.error);
}

// "line N: MESSAGE" for standard input alone; "FILE:N: MESSAGE" for a
// named file, and "(standard input):N: MESSAGE" for standard input among
// named files, as compilers and grep name places.
std::string describe(const InputError& error, const Sources& sources) {
  const std::vector<std::string>& names = sources.names();
  const std::string& name = names[error.where.source];
  std::string line = std::to_string(error.where.line);
  if (name != Sources::standard_input)
    return textio::quote_file_name(name) + ":" + line + ": " + error.message;
  bool alone = std::all_of(names.begin(), names.end(),
                           [](const std::string& other) { return other == Sources::standard_input; });
  if (alone) return "line " + line + ": " + error.message;
  return "(standard input):" + line + ": " + error.message;
}

std::string help_text(const Program& program) {
  std::string name = program.name;
  return "Usage: " + name + " [OPTION]... [FILE]...\n" + program.purpose +
         "\n\n"
         "Reads the FILEs in order as one stream, as cat would give them; with no\n"
         "FILE, or when FILE is -, reads standard input.\n"
         "\n"
         "  -j, --jobs=N   answer on N cores: 1 to 1024, or 0 for every core the\n"
         "                 process may use (the default)\n"
         "  -q, --quiet    draw no progress line on the terminal\n"
         "      --help     display this help and exit\n"
         "      --version  output version information and exit\n"
         "\n" +
         program.format +
         "\n"
         "Exit status: 0 when every case was answered; 1 for input that cannot be\n"
         "answered, or an input or output that fails; 2 for a bad option.\n"
         "\n"
         "Full documentation: man " +
         name + "\n";
}

// The name and version, then the copyright, licence and warranty lines in
// the form GNU's coding standards give --version.
std::string version_text(const Program& program) {
  const char* notice =
      "Copyright (C) 2026 The batchsolvers developers.\n"
      "License MIT: <https://opensource.org/licenses/MIT>.\n"
      "This is free software: you are free to change and redistribute it.\n"
      "There is NO WARRANTY, to the extent permitted by law.\n";
  return std::string(program.name) + " (batchsolvers) " BATCHSOLVERS_VERSION "\n" + notice;
}

// Writes --help or --version.
int print(const char* program, const std::string& text) {
  try {
    Output out(platform::standard_output);
    out.write(text);
    out.flush();
    return 0;
  } catch (const SystemError& error) {
    report(program, describe(error));
    return 1;
  }
}

// A progress line is for a person watching a terminal, and only while the
// input is not typed on that terminal.
bool shows_progress(const CommandLine& line, const Sources& sources) {
  if (line.quiet || !platform::is_terminal(platform::standard_error)) return false;
  return !sources.reads_standard_input() || !platform::is_terminal(platform::standard_input);
}

void answer_all_cases(const Program& program, unsigned jobs, Sources& sources, Output& out) {
  if (jobs == 0) jobs = std::min(threads::available_cores(), CommandLine::most_jobs);
  // The pool serves the pieces, or a case too large to share out as pieces
  // shares out its own work on it.
  threads::set_shared_pool_size(jobs);
  if (jobs == 1 || program.find_cut == nullptr) {
    textio::Input in(sources, &out);
    program.loop(in, out);
    return;
  }
  pieces::answer_in_pieces(program.loop, program.find_cut, sources, out, threads::shared_pool(),
                           program.piece_size);
}

// Runs the loop; the message that ends the run, if any. An input that
// cannot be opened or read cut the stream where it begins: its failure is
// what the run reports, after the answers of the input before it.
std::optional<std::string> answer(const Program& program, unsigned jobs, Sources& sources, Output& out) {
  try {
    try {
      answer_all_cases(program, jobs, sources, out);
    } catch (const InputError& error) {
      out.flush();
      return sources.failure() ? describe(*sources.failure()) : describe(error, sources);
    } catch (const std::bad_alloc&) {
      out.flush();
      return "out of memory";
    }
    out.flush();
    if (sources.failure()) return describe(*sources.failure());
    return std::nullopt;
  } catch (const SystemError& error) {
    return describe(error);
  }
}

int answer_all(const Program& program, CommandLine line) {
  Sources sources(std::move(line.files));
  Output out(platform::standard_output);
  std::optional<std::string> message;
  {
    std::optional<Progress> progress;
    if (shows_progress(line, sources)) {
      progress.emplace(program.name, sources, out, platform::standard_error);
      if (platform::is_terminal(platform::standard_output)) out.share_terminal(&*progress);
    }
    message = answer(program, line.jobs, sources, out);
    out.share_terminal(nullptr);
  }
  if (!message) return 0;
  report(program.name, *message);
  return 1;
}

}  // namespace

int run(const Program& program, int argc, char* argv[]) {
  platform::set_up_process();
  std::vector<std::string> arguments = platform::command_line(argc, argv);
  std::vector<char*> pointers;
  pointers.reserve(arguments.size());
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  CommandLine line = parse_command_line(program.name, static_cast<int>(pointers.size()), pointers.data());
  switch (line.request) {
    case CommandLine::Request::help:
      return print(program.name, help_text(program));
    case CommandLine::Request::version:
      return print(program.name, version_text(program));
    case CommandLine::Request::misuse:
      return 2;
    case CommandLine::Request::run:
      break;
  }
  return answer_all(program, std::move(line));
}

}  // namespace driver
