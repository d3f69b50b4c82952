#include <io.h>
#include <windows.h>

#include <atomic>

#include "platform/interrupt.h"

namespace platform {
namespace {

std::atomic<int> written_to{-1};
std::string_view interrupt_text;

// Runs on a thread of its own; FALSE leaves the event to the next handler,
// the system's, which ends the process.
BOOL WINAPI write_and_end(DWORD /*event*/) {
  int stream = written_to.load();
  if (stream >= 0) {
    DWORD written = 0;
    ::WriteFile(reinterpret_cast<HANDLE>(::_get_osfhandle(stream)), interrupt_text.data(),
                static_cast<DWORD>(interrupt_text.size()), &written, nullptr);
  }
  return FALSE;
}

}  // namespace

void catch_interrupts(std::string_view text) {
  interrupt_text = text;
  ::SetConsoleCtrlHandler(write_and_end, TRUE);
}

void interrupt_writes_to(int stream) { written_to.store(stream); }

}  // namespace platform
