#include "textio/sources.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "textio/errors.h"

namespace textio {
namespace {

bool is_standard_input(const std::string& name) { return name == Sources::standard_input; }

// The bytes left to read of a regular file, else nullopt. Named files are
// only looked at, not opened: opening a named pipe would wait for a writer.
std::optional<std::uint64_t> bytes_left(const std::string& name) {
  struct stat status {};
  bool found =
      is_standard_input(name) ? ::fstat(STDIN_FILENO, &status) == 0 : ::stat(name.c_str(), &status) == 0;
  if (!found || !S_ISREG(status.st_mode)) return std::nullopt;
  off_t offset = is_standard_input(name) ? ::lseek(STDIN_FILENO, 0, SEEK_CUR) : 0;
  off_t left = status.st_size - (offset > 0 ? offset : 0);
  return static_cast<std::uint64_t>(left > 0 ? left : 0);
}

// What a read would meet: bytes, the end of the input, or a wait.
enum class Readiness { has_bytes, ended, waits };

Readiness readiness_of(int fd) {
  pollfd wanted{fd, POLLIN, 0};
  if (::poll(&wanted, 1, 0) == 0) return Readiness::waits;
  // A pipe whose bytes were all read and whose writers have all gone.
  if ((wanted.revents & POLLIN) == 0 && (wanted.revents & POLLHUP) != 0) return Readiness::ended;
  return Readiness::has_bytes;
}

// Whether opening a named input that is not a regular file may wait: a
// named pipe waits for a writer, and a terminal or device for its bytes.
// One that cannot be opened fails at once, which ends the stream.
bool may_wait_to_open(const std::string& name) {
  struct stat status {};
  return ::stat(name.c_str(), &status) == 0;
}

}  // namespace

Sources::Sources(std::vector<std::string> names) : names_(std::move(names)) {
  if (names_.empty()) names_.emplace_back(standard_input);
}

Sources::Sources(std::string_view memory, std::size_t chunk_size, std::size_t stall_every)
    : names_{standard_input},
      memory_(memory),
      chunk_size_(std::max<std::size_t>(chunk_size, 1)),
      stall_every_(stall_every) {}

Sources::~Sources() {
  if (fd_ > STDIN_FILENO) ::close(fd_);
}

std::size_t Sources::read(char* at, std::size_t room) {
  if (memory_) {
    std::size_t got = std::min({room, chunk_size_, memory_->size()});
    std::memcpy(at, memory_->data(), got);
    memory_->remove_prefix(got);
    return got;
  }
  for (;;) {
    if (fd_ < 0 && !open_next()) return 0;
    std::size_t got = read_current(at, room);
    file_left_ -= std::min<std::uint64_t>(got, file_left_);
    if (got > 0) return got;
    if (failure_) return 0;
    if (fd_ > STDIN_FILENO) ::close(fd_);
    fd_ = -1;
  }
}

bool Sources::would_block() {
  if (memory_) return stall_every_ > 0 && ++stall_calls_ % stall_every_ == 0;
  if (fd_ >= 0) {
    if (regular_file_ && file_left_ > 0) return false;
    if (!regular_file_) {
      Readiness current = readiness_of(fd_);
      if (current != Readiness::ended) return current == Readiness::waits;
    }
  }
  if (failure_) return false;
  // The next read goes on to the inputs after this one: past those that
  // are empty at once, but it may wait to open a named pipe or for
  // standard input.
  for (std::size_t next = next_; next < names_.size(); ++next) {
    const std::string& name = names_[next];
    if (std::optional<std::uint64_t> left = bytes_left(name)) {
      if (*left > 0) return false;
      continue;
    }
    if (!is_standard_input(name)) return may_wait_to_open(name);
    Readiness input = readiness_of(STDIN_FILENO);
    if (input != Readiness::ended) return input == Readiness::waits;
  }
  return false;
}

bool Sources::open_next() {
  if (failure_ || next_ == names_.size()) return false;
  current_ = next_++;
  const std::string& name = names_[current_];
  fd_ = is_standard_input(name) ? STDIN_FILENO : ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) {
    failure_ = SourceFailure{name, errno};
    return false;
  }
  struct stat status {};
  regular_file_ = ::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode);
  file_left_ = regular_file_ ? bytes_left(name).value_or(0) : 0;
  return true;
}

std::size_t Sources::read_current(char* at, std::size_t room) {
  for (;;) {
    ssize_t got = ::read(fd_, at, room);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      // A descriptor left non-blocking by whoever started us: wait for it.
      pollfd ready{fd_, POLLIN, 0};
      ::poll(&ready, 1, -1);
    } else if (errno != EINTR) {
      if (fd_ == STDIN_FILENO) throw SystemError{"read", errno};
      failure_ = SourceFailure{names_[current_], errno};
      return 0;
    }
  }
}

std::optional<std::uint64_t> Sources::total_size() const {
  std::uint64_t total = 0;
  for (const std::string& name : names_) {
    std::optional<std::uint64_t> left = bytes_left(name);
    if (!left) return std::nullopt;
    total += *left;
  }
  return total;
}

bool Sources::reads_standard_input() const {
  for (const std::string& name : names_) {
    if (is_standard_input(name)) return true;
  }
  return false;
}

}  // namespace textio
