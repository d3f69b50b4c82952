#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace sumreach {

struct PlainInteger {
  std::int64_t value;
  std::size_t length;
};

// The common token read at speed: an optional sign and 1 to 15 decimal
// digits, followed by whitespace within `bytes`, eight digits at a time.
// nullopt for anything else (longer, not followed by whitespace, too close
// to the end of `bytes`), which the caller reads the ordinary way.
std::optional<PlainInteger> parse_plain_integer(std::string_view bytes);

}  // namespace sumreach
