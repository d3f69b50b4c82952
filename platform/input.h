#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/streams.h"

namespace platform {

// An input opened for reading, or the error (an errno value) that kept it
// closed.
struct Opened {
  int stream = -1;
  int error = 0;
};

// Opens the file of that name (UTF-8) for reading.
Opened open_input(const std::string& name);
void close_input(int stream);

// What one read gave: bytes (0 at the end), or an error (an errno value).
struct Got {
  std::size_t bytes = 0;
  int error = 0;
};

// Reads up to `room` bytes, waiting for them; a stream left non-blocking
// by whoever started us is waited on too.
Got read_input(int stream, char* at, std::size_t room);

// What a read would meet: bytes, the end of the input, or a wait.
enum class Readiness { has_bytes, ended, waits };
Readiness readiness(int stream);

// The bytes left to read of a regular file, else nullopt: by its stream,
// from where it stands, or by its name, from its start. A name is only
// looked at, not opened: opening a named pipe would wait for a writer.
std::optional<std::uint64_t> bytes_left(int stream);
std::optional<std::uint64_t> bytes_left(const std::string& name);

// Whether something of that name is there to open.
bool exists(const std::string& name);

}  // namespace platform
