#pragma once

namespace textio {

// The C locale's whitespace: space, tab, newline, vertical tab, form feed,
// carriage return (tab to carriage return are 9 to 13).
inline bool is_space(char c) { return c == ' ' || static_cast<unsigned char>(c - '\t') < 5; }

inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace textio
