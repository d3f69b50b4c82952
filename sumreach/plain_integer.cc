#include "sumreach/plain_integer.h"

#include <bit>
#include <cstring>

#include "textio/bytes.h"

namespace sumreach {
namespace {

constexpr std::uint64_t zeros = 0x3030303030303030;

// Eight bytes in memory order, the first in the lowest lane.
std::uint64_t load(const char* bytes) {
  std::uint64_t lanes;
  std::memcpy(&lanes, bytes, sizeof lanes);
  return lanes;
}

// How many of the eight bytes, from the first, are decimal digits. A byte
// below '0' borrows and one above '9' carries into its top bit; lanes before
// the first such byte stay clean.
int leading_digits(std::uint64_t lanes) {
  std::uint64_t not_digit = ((lanes + 0x4646464646464646) | (lanes - zeros)) & 0x8080808080808080;
  return not_digit == 0 ? 8 : std::countr_zero(not_digit) / 8;
}

// The value of the first `count` (1 to 8) digits: shifted to the top lanes,
// with zero digits before them, and combined pairwise, then in fours.
std::uint64_t digits_value(std::uint64_t lanes, int count) {
  lanes = (lanes - zeros) << (8 * (8 - count));
  lanes = lanes * 10 + (lanes >> 8);
  constexpr std::uint64_t pairs = 0x000000FF000000FF;
  lanes =
      ((lanes & pairs) * (100 + (1000000ULL << 32)) + ((lanes >> 16) & pairs) * (1 + (10000ULL << 32))) >> 32;
  return lanes;
}

constexpr std::uint64_t powers_of_ten[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

}  // namespace

std::optional<PlainInteger> parse_plain_integer(std::string_view bytes) {
  if constexpr (std::endian::native != std::endian::little) return std::nullopt;
  std::size_t sign = !bytes.empty() && (bytes[0] == '-' || bytes[0] == '+') ? 1 : 0;
  if (bytes.size() < sign + 16) return std::nullopt;
  std::uint64_t first = load(bytes.data() + sign);
  int count = leading_digits(first);
  if (count == 0) return std::nullopt;
  std::uint64_t magnitude = digits_value(first, count);
  std::size_t end = sign + static_cast<std::size_t>(count);
  if (count == 8) {
    std::uint64_t second = load(bytes.data() + end);
    int more = leading_digits(second);
    if (more == 8) return std::nullopt;
    if (more > 0) magnitude = magnitude * powers_of_ten[more] + digits_value(second, more);
    end += static_cast<std::size_t>(more);
  }
  if (!textio::is_space(bytes[end])) return std::nullopt;
  auto value = static_cast<std::int64_t>(magnitude);
  return PlainInteger{bytes[0] == '-' ? -value : value, end};
}

}  // namespace sumreach
