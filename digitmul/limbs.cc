#include "digitmul/limbs.h"

#include <algorithm>
#include <cstring>

#include "textio/digits.h"
#include "textio/scan.h"

namespace digitmul {
namespace {

// Limbs are read and written as words of eight digit bytes, the first digit
// in the lowest byte.
static_assert(std::endian::native == std::endian::little, "limbs are read and stored as little-endian words");

constexpr std::uint64_t ones = 0x0101010101010101;

// Eight digit characters, most significant first, to their value.
std::uint32_t eight_digits(const char* text) {
  return textio::eight_digits_value(textio::load_word(text) - ones * '0');
}

std::uint32_t few_digits(std::string_view text) {
  std::uint32_t value = 0;
  for (char c : text) value = value * 10 + static_cast<std::uint32_t>(c - '0');
  return value;
}

void write_eight(std::uint32_t limb, char* out) {
  std::uint64_t digits = textio::eight_digits(limb);
  std::memcpy(out, &digits, sizeof digits);
}

}  // namespace

Limbs to_limbs(std::string_view digits) {
  Limbs limbs((digits.size() + limb_digits - 1) / limb_digits);
  std::size_t end = digits.size();
  for (auto& limb : limbs) {
    if (end >= limb_digits) {
      end -= limb_digits;
      limb = eight_digits(digits.data() + end);
    } else {
      limb = few_digits(digits.substr(0, end));
      end = 0;
    }
  }
  while (limbs.size() > 1 && limbs.back() == 0) limbs.pop_back();
  if (limbs.empty()) limbs.push_back(0);
  return limbs;
}

void write_digits(std::span<const std::uint32_t> limbs, char* out, std::size_t width) {
  std::size_t end = width, i = 0;
  for (; i < limbs.size() && end >= limb_digits; ++i) {
    end -= limb_digits;
    write_eight(limbs[i], out + end);
  }
  if (i < limbs.size() && end > 0) {
    char eight[limb_digits];
    write_eight(limbs[i], eight);
    std::memcpy(out, eight + limb_digits - end, end);
    return;
  }
  std::memset(out, '0', end);
}

}  // namespace digitmul
