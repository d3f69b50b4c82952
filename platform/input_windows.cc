#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>

#include "platform/input.h"
#include "platform/windows_errors.h"

namespace platform {
namespace {

HANDLE handle_of(int stream) { return reinterpret_cast<HANDLE>(::_get_osfhandle(stream)); }

// Reads of a gigabyte at most: ReadFile counts in 32 bits.
constexpr std::size_t most_read = std::size_t{1} << 30;

}  // namespace

// Opened with the system's own call, so that the name is UTF-8 whatever the
// code page, and read as bytes. A folder fails as reading one on Linux does.
Opened open_input(const std::string& name) {
  std::wstring path = wide(name);
  DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    return {-1, EISDIR};
  HANDLE file =
      ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {-1, errno_of_windows_error(::GetLastError())};
  int stream = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY | _O_BINARY);
  if (stream < 0) {
    ::CloseHandle(file);
    return {-1, EMFILE};
  }
  return {stream, 0};
}

void close_input(int stream) { ::_close(stream); }

// A pipe whose writers have all gone ends the input, as on Linux.
Got read_input(int stream, char* at, std::size_t room) {
  DWORD got = 0;
  if (::ReadFile(handle_of(stream), at, static_cast<DWORD>(std::min(room, most_read)), &got, nullptr) != 0) {
    return {got, 0};
  }
  DWORD error = ::GetLastError();
  if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) return {0, 0};
  return {0, errno_of_windows_error(error)};
}

// A console may always wait: every answer pending is written before it is
// read. So may a pipe that cannot be peeked into (wine gives a Unix pipe
// inherited from its parent as one that answers ERROR_NOT_SUPPORTED).
Readiness readiness(int stream) {
  HANDLE handle = handle_of(stream);
  switch (::GetFileType(handle)) {
    case FILE_TYPE_DISK:
      return Readiness::has_bytes;
    case FILE_TYPE_PIPE: {
      DWORD ready = 0;
      if (::PeekNamedPipe(handle, nullptr, 0, nullptr, &ready, nullptr) == 0) {
        return ::GetLastError() == ERROR_BROKEN_PIPE ? Readiness::ended : Readiness::waits;
      }
      return ready > 0 ? Readiness::has_bytes : Readiness::waits;
    }
    default:
      return Readiness::waits;
  }
}

std::optional<std::uint64_t> bytes_left(int stream) {
  HANDLE handle = handle_of(stream);
  LARGE_INTEGER size{}, offset{}, none{};
  if (::GetFileType(handle) != FILE_TYPE_DISK || ::GetFileSizeEx(handle, &size) == 0) return std::nullopt;
  if (::SetFilePointerEx(handle, none, &offset, FILE_CURRENT) == 0) offset.QuadPart = 0;
  LONGLONG left = size.QuadPart - offset.QuadPart;
  return static_cast<std::uint64_t>(left > 0 ? left : 0);
}

std::optional<std::uint64_t> bytes_left(const std::string& name) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (::GetFileAttributesExW(wide(name).c_str(), GetFileExInfoStandard, &data) == 0) return std::nullopt;
  if ((data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0) return std::nullopt;
  return (std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
}

// What the system will not describe may still be there to open: wine
// answers ERROR_INVALID_PARAMETER for a Unix named pipe.
bool exists(const std::string& name) {
  if (::GetFileAttributesW(wide(name).c_str()) != INVALID_FILE_ATTRIBUTES) return true;
  DWORD error = ::GetLastError();
  return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

}  // namespace platform
