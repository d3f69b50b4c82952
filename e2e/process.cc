/*
 * Starts the programs under test as child processes and exchanges bytes with them over pipes. run
 * spawns a child from a Launch with its standard descriptors wired as Stdout asks, feeds input and
 * drains output and error in one poll loop, then reaps it. E2E_PROGRAMS and E2E_RUNNER choose the
 * binary and what runs it. Session keeps a child open for interleaved send and receive until
 * finish or the destructor ends it.
 */
#include "e2e/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace e2e {
namespace {

// Reports errno's number, so a caller whose failure comes back as a return value sets errno before
// calling.
void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string(what) + " failed: " + std::to_string(errno));
}

// Both ends close on exec, so the child keeps only the ends dup2 gives it and sees end of file
// when we close ours.
std::array<int, 2> make_pipe() {
  std::array<int, 2> ends{};
  check(::pipe2(ends.data(), O_CLOEXEC) == 0, "pipe");
  return ends;
}

void set_nonblocking(int fd) { check(::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK) == 0, "fcntl"); }

// How a program is started.
struct Launch {
  std::string program;
  std::vector<std::string> arguments;
  std::string directory;  // the working folder; ours when empty
  Stdout destination = Stdout::captured;
  // When set, standard input is this file and the input text is never sent.
  const char* stdin_path = nullptr;
  std::size_t address_space = 0;
};

// The folder of the programs under test: this build's, or the one that
// E2E_PROGRAMS names, so that a build for another platform is tested by
// this build's tests.
std::string programs_folder() {
  const char* folder = std::getenv("E2E_PROGRAMS");
  return folder != nullptr ? folder : BINARY_DIR;
}

// The words that run a program under test: through E2E_RUNNER (such as
// wine, or qemu-aarch64) when it is set.
std::vector<std::string> runner_words(const std::string& program) {
  const char* runner = std::getenv("E2E_RUNNER");
  // rfind at 0 tests for a prefix: only programs inside the programs folder go through the runner,
  // so tools such as /usr/bin/time run directly.
  if (runner == nullptr || program.rfind(programs_folder(), 0) != 0) return {};
  std::vector<std::string> words;
  std::istringstream split(runner);
  for (std::string word; split >> word;) words.push_back(word);
  return words;
}

pid_t spawn(const Launch& launch, int in, int out, int err) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (launch.stdin_path != nullptr) {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, launch.stdin_path, O_RDONLY, 0);
  } else {
    posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
  }
  Stdout destination = launch.destination;
  if (destination == Stdout::captured) posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
  if (destination == Stdout::dev_full) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
  }
  // The child starts with no descriptor 1, so its writes fail with a bad descriptor.
  if (destination == Stdout::closed) posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
  if (err >= 0) posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);
  if (!launch.directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, launch.directory.c_str());
  std::vector<std::string> words = runner_words(launch.program);
  words.push_back(launch.program);
  // prlimit(1) sets the limit and then runs the program in its place. An
  // emulator maps memory of its own, which the limit does not foresee.
  if (launch.address_space > 0 && words.size() == 1) {
    words = {"/usr/bin/prlimit", "--as=" + std::to_string(launch.address_space), "--", launch.program};
  }
  words.insert(words.end(), launch.arguments.begin(), launch.arguments.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  // The PATH is searched for a runner named without its folder (wine).
  int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns its error instead of setting errno, which check reports.
  errno = error;
  check(error == 0, ("spawn " + launch.program).c_str());
  return pid;
}

int wait_status(pid_t pid) {
  int raw = 0;
  while (::waitpid(pid, &raw, 0) < 0) check(errno == EINTR, "waitpid");
  // The exit code, or 128 plus the signal number, as shells report it.
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}

// Returns once all three pipes are closed and the child is reaped; SIGPIPE is ignored first so a
// write to a child that stopped reading fails with EPIPE rather than killing this process.
Outcome run(Launch launch, std::string_view input) {
  ::signal(SIGPIPE, SIG_IGN);
  auto in = make_pipe(), out = make_pipe(), err = make_pipe();
  if (launch.destination == Stdout::broken_pipe) {
    // A reader that has gone before the program writes.
    ::close(out[0]);
    // Marked -1 so the loop never polls it; the child still gets out[1] as standard output.
    out[0] = -1;
    launch.destination = Stdout::captured;
  }
  if (launch.destination == Stdout::nonblocking) {
    set_nonblocking(in[0]);
    // The flag belongs to the shared open file, so the child inherits non-blocking descriptors it
    // must wait on.
    set_nonblocking(out[1]);
    launch.destination = Stdout::captured;
  }
  // Our own end never blocks either: a large input must not stop us from
  // draining a large output.
  set_nonblocking(in[1]);
  // Our copies of the child's ends are closed right after, so end of file reaches us once every
  // writer is gone.
  pid_t pid = spawn(launch, in[0], out[1], err[1]);
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  Outcome outcome;
  std::array<pollfd, 3> fds{{{in[1], POLLOUT, 0}, {out[0], POLLIN, 0}, {err[0], POLLIN, 0}}};
  // Nothing to send, or the child reads a file: closing at once gives the pipe end of input.
  if (input.empty() || launch.stdin_path != nullptr) {
    ::close(in[1]);
    fds[0].fd = -1;
  }
  std::array<std::string*, 3> sinks{nullptr, &outcome.out, &outcome.err};
  while (fds[0].fd >= 0 || fds[1].fd >= 0 || fds[2].fd >= 0) {
    check(::poll(fds.data(), fds.size(), -1) >= 0 || errno == EINTR, "poll");
    if (fds[0].fd >= 0 && fds[0].revents != 0) {
      // At most 64 KiB a call; the non-blocking end may take fewer, and the rest waits for the
      // next POLLOUT.
      ssize_t sent = ::write(in[1], input.data(), std::min<std::size_t>(input.size(), 1 << 16));
      if (sent > 0) input.remove_prefix(static_cast<std::size_t>(sent));
      // EAGAIN only means the pipe is full; any other error, such as EPIPE from a child that
      // stopped reading, ends sending.
      if ((sent < 0 && errno != EAGAIN) || input.empty()) {
        ::close(in[1]);
        fds[0].fd = -1;
      }
    }
    for (std::size_t i = 1; i < 3; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char chunk[1 << 16];
      ssize_t got = ::read(fds[i].fd, chunk, sizeof chunk);
      if (got > 0) {
        sinks[i]->append(chunk, static_cast<std::size_t>(got));
      } else {
        ::close(fds[i].fd);
        fds[i].fd = -1;
      }
    }
  }
  // Reaped only after output is drained, so a child blocked on a full pipe cannot stall the wait.
  outcome.status = wait_status(pid);
  return outcome;
}

}  // namespace

std::string program_path(std::string_view name) {
  std::string path = programs_folder() + "/" + std::string(name);
  if (std::filesystem::exists(path + ".exe")) path += ".exe";
  return path;
}

bool programs_run_through_runner() { return std::getenv("E2E_RUNNER") != nullptr; }

bool programs_are_for_windows() { return program_path("digitmul").ends_with(".exe"); }

Outcome run_program(const std::string& program, std::string_view input, Stdout destination,
                    const char* stdin_path, std::size_t address_space) {
  return run({program, {}, {}, destination, stdin_path, address_space}, input);
}

Outcome run_with_arguments(const std::string& program, const std::vector<std::string>& arguments,
                           std::string_view input, const std::string& directory, Stdout destination,
                           std::size_t address_space) {
  return run({program, arguments, directory, destination, nullptr, address_space}, input);
}

Session::Session(const std::string& program, const std::vector<std::string>& arguments) {
  ::signal(SIGPIPE, SIG_IGN);
  auto in = make_pipe(), out = make_pipe();
  pid_ = spawn({program, arguments, {}, Stdout::captured, nullptr, 0}, in[0], out[1], -1);
  ::close(in[0]);
  ::close(out[1]);
  to_child_ = in[1];
  from_child_ = out[0];
}

// A child still running is killed, then reaped by finish.
Session::~Session() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    finish();
  }
  if (to_child_ >= 0) ::close(to_child_);
  if (from_child_ >= 0) ::close(from_child_);
}

void Session::send(std::string_view text) {
  while (!text.empty()) {
    ssize_t sent = ::write(to_child_, text.data(), text.size());
    check(sent > 0, "write to program");
    text.remove_prefix(static_cast<std::size_t>(sent));
  }
}

// Returns every byte received over the session so far, not just new ones, once it holds expected
// bytes, output ends, or the timeout passes.
std::string Session::receive(std::size_t expected, std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (received_.size() < expected) {
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd fd{from_child_, POLLIN, 0};
    if (::poll(&fd, 1, static_cast<int>(left.count())) <= 0) continue;
    char chunk[4096];
    ssize_t got = ::read(from_child_, chunk, sizeof chunk);
    if (got <= 0) break;
    received_.append(chunk, static_cast<std::size_t>(got));
  }
  return received_;
}

int Session::wait_for_exit(std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    int raw = 0;
    pid_t done = ::waitpid(pid_, &raw, WNOHANG);
    check(done >= 0 || errno == EINTR, "waitpid");
    if (done == pid_) {
      // Cleared so the destructor neither kills nor waits for it again.
      pid_ = -1;
      return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    }
    ::usleep(1000);
  }
  return -1;
}

int Session::finish() {
  // Input closes first so a program reading to its end can finish, or the wait below could block
  // forever.
  if (to_child_ >= 0) ::close(to_child_);
  to_child_ = -1;
  int status = wait_status(pid_);
  pid_ = -1;
  ::close(from_child_);
  from_child_ = -1;
  return status;
}

}  // namespace e2e
