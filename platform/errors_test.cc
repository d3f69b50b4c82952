#include "platform/errors.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace platform {
namespace {

// Messages name these errors in the same words on every system.
TEST(Errors, WordsTheErrorsOfInputAndOutputAsOnLinux) {
  const std::vector<std::pair<int, const char*>> rows = {
      {ENOENT, "No such file or directory"}, {EISDIR, "Is a directory"},
      {EACCES, "Permission denied"},         {EPIPE, "Broken pipe"},
      {ENOSPC, "No space left on device"},   {EIO, "Input/output error"},
      {EBADF, "Bad file descriptor"},        {ENOMEM, "Cannot allocate memory"},
      {EINVAL, "Invalid argument"},
  };
  for (const auto& [error, text] : rows) EXPECT_EQ(text, error_text(error)) << error;
}

}  // namespace
}  // namespace platform
