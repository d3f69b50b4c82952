#include <io.h>
#include <windows.h>

#include <algorithm>

#include "platform/output.h"
#include "platform/windows_errors.h"

namespace platform {

// WriteFile on a pipe waits while the pipe is full; a reader gone is
// ERROR_BROKEN_PIPE, ERROR_NO_DATA once the pipe is closing, or
// ERROR_PIPE_NOT_CONNECTED (wine's word for a Unix pipe's EPIPE).
int write_all(int stream, std::string_view bytes) {
  HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(stream));
  while (!bytes.empty()) {
    DWORD written = 0;
    auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), std::size_t{1} << 30));
    if (::WriteFile(handle, bytes.data(), chunk, &written, nullptr) == 0) {
      return errno_of_windows_error(::GetLastError());
    }
    bytes.remove_prefix(written);
  }
  return 0;
}

void end_as_broken_pipe() { ::ExitProcess(128 + 13); }

}  // namespace platform
