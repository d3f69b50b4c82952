#include "digitmul/limbs.h"

#include <algorithm>
#include <cstring>

#include "numeric/divide_up.h"
#include "textio/digits.h"
#include "textio/scan.h"

namespace digitmul {
namespace {

// Limbs are read and written as words of eight digit bytes, the first digit
// in the lowest byte.
static_assert(std::endian::native == std::endian::little, "limbs are read and stored as little-endian words");

constexpr std::uint64_t ones = 0x0101010101010101;

// Limbs read or written by one task.
constexpr std::size_t chunk_limbs = std::size_t{1} << 16;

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

Limbs to_limbs(std::string_view digits, threads::Pool& team) {
  // Every limb but the last holds eight digits.
  const std::size_t count = numeric::divide_up(digits.size(), limb_digits),
                    full = digits.size() / limb_digits;
  Limbs limbs(count);
  team.run(numeric::divide_up(full, chunk_limbs), [&](std::size_t chunk) {
    const std::size_t end = std::min(full, (chunk + 1) * chunk_limbs);
    for (std::size_t i = chunk * chunk_limbs; i < end; ++i)
      limbs[i] = eight_digits(digits.data() + digits.size() - (i + 1) * limb_digits);
  });
  if (full < count) limbs[full] = few_digits(digits.substr(0, digits.size() - full * limb_digits));
  while (limbs.size() > 1 && limbs.back() == 0) limbs.pop_back();
  if (limbs.empty()) limbs.push_back(0);
  return limbs;
}

void write_digits(std::span<const std::uint32_t> limbs, char* out, std::size_t width, threads::Pool& team) {
  // The limbs that fill eight digits each, then at most one that fills
  // fewer, then zeros.
  const std::size_t full = std::min(limbs.size(), width / limb_digits);
  team.run(numeric::divide_up(full, chunk_limbs), [&](std::size_t chunk) {
    const std::size_t end = std::min(full, (chunk + 1) * chunk_limbs);
    for (std::size_t i = chunk * chunk_limbs; i < end; ++i)
      write_eight(limbs[i], out + width - (i + 1) * limb_digits);
  });
  const std::size_t rest = width - full * limb_digits;
  if (full < limbs.size() && rest > 0) {
    char eight[limb_digits];
    write_eight(limbs[full], eight);
    std::memcpy(out, eight + limb_digits - rest, rest);
    return;
  }
  std::memset(out, '0', rest);
}

}  // namespace digitmul
