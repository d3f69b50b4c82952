#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "textio/input.h"
#include "textio/plain_numbers.h"

namespace textio {

// The readers of numbers. Each skips whitespace and reads the value at the
// front of the next token as C's formatted reads read it, deciding as soon
// as the bytes read decide: it keeps no more of a token in memory than a
// valid value needs, and reads no byte past the one that ends the value. A
// value is consumed only when it is read (status ok); otherwise the token
// stays at the read position, for textio::reject to quote.
enum class NumberStatus { ok, end_of_input, not_a_number, out_of_range };

template <class T>
struct Number {
  NumberStatus status = NumberStatus::not_a_number;
  T value{};
};

// An optional '+' or '-', then decimal digits (leading zeros are decimal);
// the value ends at the first byte that is not a digit ("12abc" is 12,
// leaving "abc"). A value outside the type is out of range, never wrapped.
Number<std::int64_t> read_int64(Input& in);
// The common 32-bit token, digits whose end is buffered, is read inline: a
// scan for cuts may read one every few bytes.
Number<std::int32_t> read_int32_slowly(Input& in);
inline Number<std::int32_t> read_int32(Input& in) {
  PlainInteger plain;
  if (in.start_token() && read_plain_integer(in.cursor(), in.limit(), plain) &&
      plain.magnitude <= (std::uint64_t{1} << 31) - (plain.negative ? 0 : 1)) {
    in.advance(plain.end);
    // Two's complement: the negated magnitude is the value, also at the
    // type's lowest.
    return {NumberStatus::ok,
            static_cast<std::int32_t>(plain.negative ? 0 - plain.magnitude : plain.magnitude)};
  }
  return read_int32_slowly(in);
}

// A step number: an integer as read_int64 reads it, from 0 ("-0" too) to
// 2^63 - 1; a negative one is out of range. The common token, digits whose
// end is buffered, is read inline: step numbers come by the million.
Number<std::uint64_t> read_step_slowly(Input& in);
inline Number<std::uint64_t> read_step(Input& in) {
  PlainInteger plain;
  if (in.start_token() && read_plain_integer(in.cursor(), in.limit(), plain) && !plain.negative &&
      plain.magnitude <= std::uint64_t{INT64_MAX}) {
    in.advance(plain.end);
    return {NumberStatus::ok, plain.magnitude};
  }
  return read_step_slowly(in);
}

// Reads a run of step numbers into `steps`: the first as read_step reads
// it, waiting for input if need be, then those that follow in the buffered
// input, up to steps.size() in all, stopping before any token that is not
// a plain step number (the next call reads it). A loop can then work out
// the answers of the run side by side. The status is that of the first
// read; the value is how many were read.
Number<std::size_t> read_steps(Input& in, std::span<std::uint64_t> steps);

// A number as strtod reads it (decimal with an optional fraction and
// exponent, or the hexadecimal form), correctly rounded. Infinity, NaN and
// values that overflow a double are out of range.
struct Real {
  // A whole number as its token spells it: digits * radix^exponent, the
  // significant digits with no leading or trailing zeros (those go into
  // the exponent, which is never negative). The hexadecimal form is
  // spelled in bits (radix 2), so that its power of two never has to
  // divide its digits ("0x8p-3" is 1). Text, not a value: textio does no
  // arithmetic beyond what a double or 63 bits need.
  struct WholeText {
    bool negative = false;
    std::string digits;
    int radix = 10;
    std::int64_t exponent = 0;
  };
  Real() = default;
  // Sets `whole` field by field: the inline path has just written the
  // optional in two pieces, and GCC would copy it as one 16-byte block,
  // which waits for both stores: a stall on every number read.
  Real(double number, std::optional<std::int64_t> whole_number) : value(number) {
    if (whole_number) whole = *whole_number;
  }

  double value = 0;
  // The exact value when the token denotes a whole number of at most 63
  // bits, however it is written ("12", "12.0", "1.2e1", "0x1p4").
  std::optional<std::int64_t> whole;
  // A whole number beyond 63 bits ("1e300", "0x1p1000"). Only tokens the
  // inline path leaves are this long, so only the slow path fills it. A
  // pointer, not an optional: the inline path then stores 8 bytes, where
  // GCC clears the whole of an optional WholeText, all 96 bytes.
  std::unique_ptr<const WholeText> big;
};
Number<Real> read_real_slowly(Input& in);
inline Number<Real> read_real(Input& in) {
  PlainReal plain;
  if (in.start_token() && read_plain_real(in.cursor(), in.limit(), plain)) {
    in.advance(plain.end);
    return {NumberStatus::ok, {plain.value, plain.whole}};
  }
  return read_real_slowly(in);
}

// Reads into `values` the plain reals that follow among the buffered bytes,
// each as read_real reads it, up to values.size() of them; it stops before
// a token that is not a plain real whose end is buffered (read_real reads
// it) and never reads more input, so that a loop can answer what it has
// before the input waits. The count read.
std::size_t read_buffered_reals(Input& in, std::span<double> values);

// A whole token of decimal digits, up to whitespace or the end of input;
// a token with any other byte is not a number. The view stays valid until
// the next read.
Number<std::string_view> read_digit_string(Input& in);

}  // namespace textio
