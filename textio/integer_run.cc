#include "textio/integer_run.h"

#include <bit>
#include <cstring>
#include <limits>
#include <string_view>

#include "textio/bytes.h"
#include "textio/digits.h"

namespace textio {
namespace {

constexpr std::ptrdiff_t plain_digits = 19;

// The value of the `count` (1 to 8) leading digits of `digits`: eight bytes,
// the first in the lowest byte, each digit already reduced to 0 to 9.
std::uint64_t leading_digits(std::uint64_t digits, int count) {
  return eight_digits_value(digits << 8 * (8 - count));  // shifts in leading zeros
}

// Parses the digits at `p` eight at a time while eight bytes are buffered;
// returns the byte after them. Stops after more than plain_digits digits.
[[gnu::always_inline]] inline const char* parse_digits(const char* p, const char* limit,
                                                       std::uint64_t& value) {
  const char* const first = p;
  while (limit - p >= 8 && p - first <= plain_digits) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, p, sizeof bytes);
    bytes ^= 0x3030303030303030ULL;  // digits become 0 to 9
    // The high bit of each byte that is not a digit; a carry can only
    // disturb the bytes after the first such byte.
    std::uint64_t others = ((bytes + 0x7676767676767676ULL) | bytes) & 0x8080808080808080ULL;
    int count = others == 0 ? 8 : std::countr_zero(others) / 8;
    if (count == 0) return p;
    value = value * powers_of_ten[static_cast<std::size_t>(count)] + leading_digits(bytes, count);
    p += count;
    if (count < 8) return p;
  }
  while (p < limit && is_digit(*p) && p - first <= plain_digits)
    value = value * 10 + static_cast<std::uint64_t>(*p++ - '0');
  return p;
}

// The value of the plain token at `begin`, and the byte after its digits;
// nullptr as that byte when the token is not plain.
struct Token {
  std::int64_t value;
  const char* end;
};

// Inlined, as parse_digits: they run once a token, and the calls would cost
// a good part of its time.
[[gnu::always_inline]] inline Token parse_plain(const char* begin, const char* limit) {
  bool negative = *begin == '-';
  const char* digits = begin + (negative || *begin == '+' ? 1 : 0);
  std::uint64_t value = 0;
  const char* p = parse_digits(digits, limit, value);
  if (p == digits || p == limit || !is_space(*p) || p - digits > plain_digits ||
      value > std::numeric_limits<std::int64_t>::max())
    return {0, nullptr};
  auto magnitude = static_cast<std::int64_t>(value);
  return {negative ? -magnitude : magnitude, p};
}

}  // namespace

std::optional<PlainInteger> parse_plain_integer(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  Token token = parse_plain(bytes.data(), bytes.data() + bytes.size());
  if (token.end == nullptr) return std::nullopt;
  return PlainInteger{token.value, static_cast<std::size_t>(token.end - bytes.data())};
}

std::size_t read_integer_run(Input& in, std::span<std::int64_t> values, std::int64_t lowest) {
  if (!in.skip_space()) return 0;
  std::string_view bytes = in.buffered();
  const char* const begin = bytes.data();
  const char* const limit = begin + bytes.size();
  const char* p = begin;
  long newlines = 0;
  std::size_t count = 0;
  while (count < values.size()) {
    Token token = parse_plain(p, limit);
    if (token.end == nullptr || token.value < lowest) break;
    values[count++] = token.value;
    for (p = token.end; p < limit && is_space(*p); ++p) newlines += *p == '\n' ? 1 : 0;
    // Skipping the whitespace to the end of the buffer would wait for input.
    if (p == limit) break;
  }
  in.consume_lines(static_cast<std::size_t>(p - begin), newlines);
  return count;
}

Number<std::int64_t> peek_int64(Input& in) {
  if (!in.skip_space()) return {NumberStatus::end_of_input, 0, 0};
  return parse_int64(in.peek_token());
}

}  // namespace textio
