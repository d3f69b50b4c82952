/*
 * Makes SIGINT, SIGTERM and SIGPIPE write the stored text to the stream last set, then ends the
 * process by the signal's default action, raised anew.
 */
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>

#include "platform/interrupt.h"

namespace platform {
namespace {

std::atomic<int> written_to{-1};
std::string_view interrupt_text;
constexpr std::array<int, 3> ending_signals{SIGINT, SIGTERM, SIGPIPE};

extern "C" void write_and_end(int signal) {
  int stream = written_to.load();
  if (stream >= 0) (void)!::write(stream, interrupt_text.data(), interrupt_text.size());
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

}  // namespace

void catch_interrupts(std::string_view text) {
  interrupt_text = text;
  for (int signal : ending_signals) {
    struct sigaction current {};
    // A signal ignored at start, or whose action cannot be read, is left as it is.
    if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
    struct sigaction handler {};
    handler.sa_handler = write_and_end;
    ::sigaction(signal, &handler, nullptr);
  }
}

void interrupt_writes_to(int stream) { written_to.store(stream); }

}  // namespace platform
