#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "textio/input.h"
#include "textio/numbers.h"

namespace textio {

struct PlainInteger {
  std::int64_t value;
  std::size_t length;
};

// The common integer token read at speed, eight digits at a time: an
// optional sign and at most 19 decimal digits with a value in 64 bits,
// followed by whitespace within `bytes`. nullopt for anything else (a longer
// token, other bytes, no whitespace yet), which the caller reads the
// ordinary way.
std::optional<PlainInteger> parse_plain_integer(std::string_view bytes);

// Reads the run of plain integer tokens at the read position, fast, and
// stores their values; returns how many it read. A plain token is an
// optional sign and at most 19 decimal digits, followed by whitespace that
// is already buffered, with a value of at least `lowest` that fits 64 bits. The run stops
// before the first token that is not plain (it is left whole for read_int64
// and its error message), when `values` is full, and at the end of the
// buffered input: it waits for input only before its first token, so a
// caller that writes the answers of one run before asking for the next
// shows each answer before the program waits.
std::size_t read_integer_run(Input& in, std::span<std::int64_t> values, std::int64_t lowest);

// Skips whitespace and parses the integer at the front of the next token as
// read_int64 does, but leaves it unread: the caller consumes `length` bytes
// once it accepts the value, or quotes the whole token in its error.
Number<std::int64_t> peek_int64(Input& in);

}  // namespace textio
