/*
 * Implements input streams as POSIX file descriptors. It opens, reads and closes them, polls
 * whether a read would wait, and asks stat how many bytes a regular file holds.
 */
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/input.h"

namespace platform {

Opened open_input(const std::string& name) {
  // O_CLOEXEC keeps the descriptor from passing to any program this process starts.
  int stream = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (stream < 0) return {-1, errno};
  return {stream, 0};
}

void close_input(int stream) { ::close(stream); }

Got read_input(int stream, char* at, std::size_t room) {
  for (;;) {
    ssize_t got = ::read(stream, at, room);
    if (got >= 0) return {static_cast<std::size_t>(got), 0};
    // A non-blocking stream answers EAGAIN when nothing is ready. poll with no timeout waits until
    // the stream is readable, then the read is tried again. EINTR from a signal also just retries.
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      pollfd ready{stream, POLLIN, 0};
      ::poll(&ready, 1, -1);
    } else if (errno != EINTR) {
      return {0, errno};
    }
  }
}

Readiness readiness(int stream) {
  pollfd wanted{stream, POLLIN, 0};
  // A zero timeout makes poll only look, so no ready event means a read would wait.
  if (::poll(&wanted, 1, 0) == 0) return Readiness::waits;
  // A pipe whose bytes were all read and whose writers have all gone.
  if ((wanted.revents & POLLIN) == 0 && (wanted.revents & POLLHUP) != 0) return Readiness::ended;
  // POLLIN, or any other event such as an error, counts as bytes, so that the read itself meets
  // what is there.
  return Readiness::has_bytes;
}

std::optional<std::uint64_t> bytes_left(int stream) {
  struct stat status {};
  if (::fstat(stream, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  // A stream that cannot seek gives -1, which counts as offset 0. A position at or past the end
  // leaves 0: a size of 10 with 4 read leaves 6.
  off_t offset = ::lseek(stream, 0, SEEK_CUR);
  off_t left = status.st_size - (offset > 0 ? offset : 0);
  return static_cast<std::uint64_t>(left > 0 ? left : 0);
}

std::optional<std::uint64_t> bytes_left(const std::string& name) {
  struct stat status {};
  if (::stat(name.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(status.st_size);
}

bool exists(const std::string& name) {
  struct stat status {};
  return ::stat(name.c_str(), &status) == 0;
}

}  // namespace platform
