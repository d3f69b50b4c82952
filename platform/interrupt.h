#pragma once

#include <string_view>

namespace platform {

// Has an interrupt or a termination (SIGINT, SIGTERM, SIGPIPE on POSIX;
// Ctrl-C, Ctrl-Break and closing the console on Windows) write `text`
// (which lives on) to the stream set by interrupt_writes_to() before it
// ends the process as it would have. On POSIX a signal that whoever
// started us ignored stays ignored.
void catch_interrupts(std::string_view text);
// The stream to write to, or -1 for none.
void interrupt_writes_to(int stream);

}  // namespace platform
