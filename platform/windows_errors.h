#pragma once

#include <string>

namespace platform {

// The errno value for a Win32 error code (GetLastError()), as Linux would
// have failed the same call: for the Windows implementations only.
int errno_of_windows_error(unsigned long error);

// A UTF-8 text in UTF-16, for the system's wide calls.
std::wstring wide(const std::string& text);

}  // namespace platform
