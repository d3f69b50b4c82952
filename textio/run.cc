/*
 * Runs a read-answer-write loop over standard input and output, then turns how it ended into exit
 * status 0 or 1, with a one-line message on standard error.
 */
#include "textio/run.h"

#include <unistd.h>

#include <cstring>
#include <new>
#include <string>

#include "textio/errors.h"

namespace textio {
namespace {

void report(const char* program, const std::string& message) {
  std::string text = std::string(program) + ": " + message + "\n";
  std::string_view rest = text;
  while (!rest.empty()) {
    ssize_t written = ::write(STDERR_FILENO, rest.data(), rest.size());
    // Retries a write cut short by a signal; any other failure, or a write of zero bytes, drops
    // the rest of the message.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
}

std::string describe(const SystemError& error) {
  return std::string(error.action) + " error: " + std::strerror(error.error);
}

}  // namespace

int run(const char* program, void (&loop)(Input&, Output&)) {
  Output out(STDOUT_FILENO);
  Input in(STDIN_FILENO, &out);
  try {
    // Nested so that a SystemError thrown by a flush in the inner handlers still reaches the outer
    // catch.
    try {
      loop(in, out);
      out.flush();
      return 0;
    } catch (const InputError& error) {
      out.flush();
      report(program, "line " + std::to_string(error.line) + ": " + error.message);
    } catch (const std::bad_alloc&) {
      out.flush();
      report(program, "out of memory");
    }
  } catch (const SystemError& error) {
    report(program, describe(error));
  }
  return 1;
}

}  // namespace textio
