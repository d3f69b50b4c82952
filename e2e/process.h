#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

// Where a program's standard output goes.
enum class Stdout { captured, dev_full, closed, broken_pipe, nonblocking };

struct Outcome {
  std::string out;
  std::string err;
  int status = -1;  // exit status, or 128 + signal number
};

// Runs `program` with `input` on its standard input until it exits. With
// Stdout::nonblocking, both its standard input and output are pipes left
// non-blocking, as a careless parent may leave them. With `stdin_path`,
// standard input is that file instead of `input`. With `address_space`
// (bytes), the program runs under that limit of its address space.
Outcome run_program(const std::string& program, std::string_view input, Stdout destination = Stdout::captured,
                    const char* stdin_path = nullptr, std::size_t address_space = 0);

// Runs `program` with `arguments`, in the folder `directory` (ours when
// empty), with `input` on its standard input, until it exits; under a limit
// of its address space as run_program's.
Outcome run_with_arguments(const std::string& program, const std::vector<std::string>& arguments,
                           std::string_view input, const std::string& directory = {},
                           Stdout destination = Stdout::captured, std::size_t address_space = 0);

// A program driven through pipes, as another program would drive it.
class Session {
 public:
  explicit Session(const std::string& program, const std::vector<std::string>& arguments = {});
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  void send(std::string_view text);
  // Reads standard output until it holds `expected` bytes in all (since the
  // start) or the timeout passes; returns everything read so far.
  std::string receive(std::size_t expected, std::chrono::milliseconds timeout);
  // Closes standard input and waits for the exit status.
  int finish();
  // Waits for the program to exit by itself, its standard input still
  // open; -1 when it has not exited within the timeout.
  int wait_for_exit(std::chrono::milliseconds timeout);

 private:
  pid_t pid_ = -1;
  int to_child_ = -1;
  int from_child_ = -1;
  std::string received_;
};

// Path of a built program: of this build, or, when the environment names
// E2E_PROGRAMS, of the build in that folder (PROGRAM.exe where there is
// one), which runs through the command in E2E_RUNNER when that is set.
std::string program_path(std::string_view name);

// Whether the programs under test run through E2E_RUNNER: an emulator's
// memory and console are then measured and shown along with theirs.
bool programs_run_through_runner();

// Whether the programs under test are Windows programs (PROGRAM.exe), whose
// command line is UTF-16 and so carries no name that is not UTF-8.
bool programs_are_for_windows();

}  // namespace e2e
