#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, whose types it takes.
#include <shellapi.h>

#include <cstdio>

#include "platform/process.h"

namespace platform {
namespace {

std::string utf8(const wchar_t* text) {
  int length = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (length <= 1) return {};
  std::string result(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), length, nullptr, nullptr);
  result.pop_back();
  return result;
}

}  // namespace

void set_up_process() {
  ::_setmode(_fileno(stdin), _O_BINARY);
  ::_setmode(_fileno(stdout), _O_BINARY);
  ::_setmode(_fileno(stderr), _O_BINARY);
  // The progress line is erased with an escape, which a console draws only
  // when asked to.
  HANDLE error = ::GetStdHandle(STD_ERROR_HANDLE);
  DWORD mode = 0;
  if (::GetConsoleMode(error, &mode) != 0) ::SetConsoleMode(error, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
}

// The wide command line, rather than an active code page of UTF-8 in a
// manifest: that needs Windows 10 1903 or later, and a name typed in
// another code page would come as '?' where the wide one is exact.
std::vector<std::string> command_line(int argc, char* argv[]) {
  int count = 0;
  LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (wide == nullptr) return {argv, argv + argc};
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(utf8(wide[i]));
  ::LocalFree(wide);
  return arguments;
}

}  // namespace platform
