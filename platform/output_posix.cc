/*
 * write_all loops until every byte is taken, retrying after EINTR and after partial writes.
 */
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/output.h"

namespace platform {

int write_all(int stream, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(stream, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (errno == EINTR) continue;
    // A full non-blocking stream answers EAGAIN; poll waits until it takes bytes again.
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      pollfd ready{stream, POLLOUT, 0};
      ::poll(&ready, 1, -1);
      continue;
    }
    return errno;
  }
  return 0;
}

void end_as_broken_pipe() {
  // Default first, so that an ignored SIGPIPE still ends the process.
  std::signal(SIGPIPE, SIG_DFL);
  std::raise(SIGPIPE);
}

}  // namespace platform
