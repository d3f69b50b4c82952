#include "textio/numbers.h"

#include <cstdint>
#include <limits>

#include "textio/digits.h"
#include "textio/input.h"
#include "textio/plain_numbers.h"
#include "textio/real_text.h"
#include "textio/scan.h"
#include "textio/token_bytes.h"

namespace textio {
namespace {

using Status = NumberStatus;

// An integer read but not yet consumed: its magnitude, sign and length.
struct Integer {
  Status status = Status::not_a_number;
  std::uint64_t magnitude = 0;
  bool negative = false;
  std::size_t length = 0;
};

// Reads an integer whose magnitude may be at most `most_negative` below
// zero and `most_positive` above it, deciding "out of range" at the first
// digit that takes it past them.
Integer read_integer(Input& in, std::uint64_t most_negative, std::uint64_t most_positive) {
  Integer number;
  if (!in.start_token()) return {Status::end_of_input};
  PlainInteger plain;
  if (read_plain_integer(in.cursor(), in.limit(), plain)) {
    std::uint64_t most = plain.negative ? most_negative : most_positive;
    if (plain.magnitude > most) return {Status::out_of_range};
    return {Status::ok, plain.magnitude, plain.negative, static_cast<std::size_t>(plain.end - in.cursor())};
  }
  TokenBytes at(in);
  number.negative = at[0] == '-';
  std::size_t i = number.negative || at[0] == '+' ? 1 : 0;
  std::uint64_t most = number.negative ? most_negative : most_positive;
  std::size_t first = i;
  for (; is_digit_byte(at[i]); ++i) {
    auto digit = static_cast<std::uint64_t>(at[i] - '0');
    if (number.magnitude > most / 10 || (number.magnitude == most / 10 && digit > most % 10))
      return {Status::out_of_range};
    number.magnitude = number.magnitude * 10 + digit;
  }
  if (i == first) return {Status::not_a_number};
  number.status = Status::ok;
  number.length = i;
  return number;
}

template <class T>
Number<T> consume_integer(Input& in, std::uint64_t most_negative, std::uint64_t most_positive) {
  Integer number = read_integer(in, most_negative, most_positive);
  if (number.status != Status::ok) return {number.status};
  in.advance(in.cursor() + number.length);
  // Two's complement: the negated magnitude is the value, also at the
  // type's lowest.
  std::uint64_t bits = number.negative ? 0 - number.magnitude : number.magnitude;
  return {Status::ok, static_cast<T>(bits)};
}

constexpr std::uint64_t int64_most = std::numeric_limits<std::int64_t>::max();

}  // namespace

Number<std::int32_t> read_int32_slowly(Input& in) {
  return consume_integer<std::int32_t>(in, std::uint64_t{1} << 31, (std::uint64_t{1} << 31) - 1);
}

Number<std::int64_t> read_int64(Input& in) {
  return consume_integer<std::int64_t>(in, int64_most + 1, int64_most);
}

Number<std::uint64_t> read_step_slowly(Input& in) {
  return consume_integer<std::uint64_t>(in, 0, int64_most);
}

Number<std::size_t> read_steps(Input& in, std::span<std::uint64_t> steps) {
  Number<std::uint64_t> first = read_step(in);
  if (first.status != Status::ok) return {first.status};
  steps[0] = first.value;
  std::size_t count = 1;
  const char* p = in.cursor();
  std::int64_t newlines = 0;
  while (count < steps.size()) {
    // Only the buffered bytes: skipping whitespace past them would wait for
    // input before the answers of the run are written.
    const char* token = p;
    std::int64_t skipped = 0;
    for (; token < in.limit() && is_space(*token); ++token) skipped += *token == '\n' ? 1 : 0;
    PlainInteger plain;
    if (token == in.limit() || !read_plain_integer(token, in.limit(), plain) || plain.negative ||
        plain.magnitude > int64_most)
      break;
    steps[count++] = plain.magnitude;
    newlines += skipped;
    p = plain.end;
  }
  in.advance(p, newlines);
  return {Status::ok, count};
}

std::size_t read_buffered_reals(Input& in, std::span<double> values) {
  in.drop_token();
  const char* p = in.cursor();
  std::int64_t newlines = 0;
  std::size_t count = 0;
  while (count < values.size()) {
    const char* token = p;
    std::int64_t skipped = 0;
    for (; token < in.limit() && is_space(*token); ++token) skipped += *token == '\n' ? 1 : 0;
    PlainReal plain;
    if (token == in.limit() || !read_plain_real(token, in.limit(), plain)) break;
    values[count++] = plain.value;
    newlines += skipped;
    p = plain.end;
  }
  in.advance(p, newlines);
  return count;
}

Number<Real> read_real_slowly(Input& in) {
  if (!in.start_token()) return {Status::end_of_input};
  return read_real_text(in);
}

Number<std::string_view> read_digit_string(Input& in) {
  if (!in.start_token()) return {Status::end_of_input};
  std::size_t length = 0;
  for (;;) {
    length += leading_digits(in.cursor() + length, in.limit());
    if (in.cursor() + length < in.limit()) {
      if (length == 0 || !is_space(in.cursor()[length])) return {Status::not_a_number};
      break;
    }
    if (!in.read_more()) break;
  }
  std::string_view digits(in.cursor(), length);
  in.advance(in.cursor() + length);
  return {Status::ok, digits};
}

}  // namespace textio
