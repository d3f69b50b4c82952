#pragma once

#include <cstddef>

#include "platform/streams.h"

namespace platform {

// Whether the stream is a terminal (on Windows, a console).
bool is_terminal(int stream);

// The columns of the terminal the stream is on; 80 when unknown.
std::size_t terminal_width(int stream);

}  // namespace platform
