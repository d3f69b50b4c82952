#pragma once

#include <cstddef>

#include "textio/input.h"

namespace textio {

// The token at the read position byte by byte, for the readers' slow
// paths: reads more input only when a byte past the buffered ones is
// asked for, keeping the token whole.
class TokenBytes {
 public:
  explicit TokenBytes(Input& in) : in_(in) {}
  // The byte at `i`, or -1 past the end of input.
  int operator[](std::size_t i) {
    while (in_.limit() - in_.cursor() <= static_cast<std::ptrdiff_t>(i)) {
      if (!in_.read_more()) return -1;
    }
    return static_cast<unsigned char>(in_.cursor()[i]);
  }

 private:
  Input& in_;
};

inline bool is_digit_byte(int c) { return c >= '0' && c <= '9'; }

inline bool is_hex_byte(int c) {
  return is_digit_byte(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace textio
