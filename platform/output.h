#pragma once

#include <string_view>

#include "platform/streams.h"

namespace platform {

// Writes all of `bytes`, waiting while the output is full (also on a
// stream left non-blocking by whoever started us). 0, or the error (an
// errno value: EPIPE when the reader has gone).
int write_all(int stream, std::string_view bytes);

// Ends the process as a filter whose reader has gone ends: by SIGPIPE on
// POSIX, even when whoever started us ignored it (it returns only when the
// signal is blocked); on Windows silently, with the status a POSIX shell
// gives that signal.
void end_as_broken_pipe();

}  // namespace platform
