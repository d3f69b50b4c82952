#pragma once

#include <array>

namespace textio {

// The C locale's whitespace: space, tab, newline, vertical tab, form feed,
// carriage return.
inline constexpr std::array<bool, 256> space_table = [] {
  std::array<bool, 256> table{};
  for (char c : {' ', '\t', '\n', '\v', '\f', '\r'}) table[static_cast<unsigned char>(c)] = true;
  return table;
}();

inline bool is_space(char c) { return space_table[static_cast<unsigned char>(c)]; }

inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace textio
