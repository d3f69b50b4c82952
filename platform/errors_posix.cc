/*
 * Here the C library's strerror already gives the wanted words.
 */
#include <cstring>

#include "platform/errors.h"

namespace platform {

std::string error_text(int error) { return std::strerror(error); }

}  // namespace platform
