#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace runmedian {

struct PlainDecimal {
  double value;
  std::size_t length;
};

// The common token read at speed: an optional sign, digits with at most one
// point among them, at most 19 digits in all whose integer is below 2^53 and
// at most 22 after the point, followed by whitespace within `bytes`. Such a
// value is the quotient of two doubles that hold their integers exactly, so
// one division rounds it correctly, as strtod does. nullopt for anything
// else, which the caller reads the ordinary way.
std::optional<PlainDecimal> parse_plain_decimal(std::string_view bytes);

}  // namespace runmedian
