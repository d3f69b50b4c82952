#pragma once

#include <string>
#include <vector>

namespace platform {

// Sets the process up before it reads or writes: keeping freed memory for
// reuse on Linux; on Windows, the standard streams in binary mode (bytes as
// on Linux: no CR added before LF) and escapes drawn on a console.
void set_up_process();

// The command line, argv[0] first, in UTF-8: argv as it is on POSIX; on
// Windows from the wide command line, whatever the code page.
std::vector<std::string> command_line(int argc, char* argv[]);

}  // namespace platform
