#pragma once

namespace platform {

// The standard streams, numbered as POSIX numbers their descriptors; every
// stream here is such a number (a descriptor, or the C runtime's on
// Windows).
inline constexpr int standard_input = 0;
inline constexpr int standard_output = 1;
inline constexpr int standard_error = 2;

}  // namespace platform
