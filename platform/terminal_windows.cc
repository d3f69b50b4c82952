#include <io.h>
#include <windows.h>

#include "platform/terminal.h"

namespace platform {
namespace {

HANDLE handle_of(int stream) { return reinterpret_cast<HANDLE>(::_get_osfhandle(stream)); }

}  // namespace

// A console, not the NUL device that _isatty also counts.
bool is_terminal(int stream) {
  DWORD mode = 0;
  return ::GetConsoleMode(handle_of(stream), &mode) != 0;
}

std::size_t terminal_width(int stream) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (::GetConsoleScreenBufferInfo(handle_of(stream), &info) == 0) return 80;
  int width = info.srWindow.Right - info.srWindow.Left + 1;
  return width < 2 ? 80 : static_cast<std::size_t>(width);
}

}  // namespace platform
