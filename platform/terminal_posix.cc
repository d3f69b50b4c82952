/*
 * Asks the terminal driver for its size; a width under two columns counts as unknown, giving 80.
 */
#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/terminal.h"

namespace platform {

bool is_terminal(int stream) { return ::isatty(stream) != 0; }

std::size_t terminal_width(int stream) {
  winsize size{};
  if (::ioctl(stream, TIOCGWINSZ, &size) != 0 || size.ws_col < 2) return 80;
  return size.ws_col;
}

}  // namespace platform
