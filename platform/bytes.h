#pragma once

#include <cstddef>
#include <cstring>

namespace platform {

// The first `byte` of the `length` bytes at `from`, or nullptr. memchr
// where the C library's looks at a block of bytes at a time, as glibc's
// does; on Windows a loop of SSE2 compares here, since the C library under
// wine looks at one byte at a time, slower than reading a file.
#if defined(_WIN32)
const char* find_byte(const char* from, char byte, std::size_t length);
#else
inline const char* find_byte(const char* from, char byte, std::size_t length) {
  return static_cast<const char*>(std::memchr(from, byte, length));
}
#endif

}  // namespace platform
