/*
 * Supplies errno-style errors on Windows. It holds fixed message texts for errno values and a
 * folding of Windows error codes into errno values. It also converts UTF-8 text to UTF-16 for the
 * wide system calls.
 */
#include <windows.h>

#include <cerrno>

#include "platform/errors.h"
#include "platform/windows_errors.h"

namespace platform {

// The C runtime words some errors its own way: these are the GNU C
// library's words, so that recorded messages match byte for byte.
std::string error_text(int error) {
  switch (error) {
    case EPERM:
      return "Operation not permitted";
    case ENOENT:
      return "No such file or directory";
    case EIO:
      return "Input/output error";
    case EBADF:
      return "Bad file descriptor";
    case EAGAIN:
      return "Resource temporarily unavailable";
    case ENOMEM:
      return "Cannot allocate memory";
    case EACCES:
      return "Permission denied";
    case EEXIST:
      return "File exists";
    case ENOTDIR:
      return "Not a directory";
    case EISDIR:
      return "Is a directory";
    case EINVAL:
      return "Invalid argument";
    case EMFILE:
      return "Too many open files";
    case EFBIG:
      return "File too large";
    case ENOSPC:
      return "No space left on device";
    case EPIPE:
      return "Broken pipe";
    case ENAMETOOLONG:
      return "File name too long";
    default:
      // Any value not listed gets a numbered text, in the form the GNU C library uses for an
      // unknown error.
      return "Unknown error " + std::to_string(error);
  }
}

// Windows codes that mean the same thing to a reader fold into one errno value. Every
// missing-file, missing-path or bad-name code becomes ENOENT, and access, sharing and lock
// refusals all become EACCES.
int errno_of_windows_error(unsigned long error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_PATHNAME:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EACCES;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED:
      return EPIPE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    case ERROR_INVALID_HANDLE:
      return EBADF;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_TOO_MANY_OPEN_FILES:
      return EMFILE;
    case ERROR_INVALID_PARAMETER:
      return EINVAL;
    default:
      // Any code not listed is reported as an input/output error, so every failure still has an
      // errno value and a text.
      return EIO;
  }
}

std::wstring wide(const std::string& text) {
  // An empty text returns at once, because a length of zero given to MultiByteToWideChar counts as
  // a failure rather than an empty result.
  if (text.empty()) return {};
  // The first call passes no buffer and so only measures the UTF-16 length. The second call fills
  // a string of exactly that size.
  int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring result(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), length);
  return result;
}

}  // namespace platform
