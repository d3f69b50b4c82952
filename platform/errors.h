#pragma once

#include <string>

namespace platform {

// The text of an error (an errno value), as the GNU C library words it on
// every system, so that messages are the same bytes everywhere.
std::string error_text(int error);

}  // namespace platform
