#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "textio/characters.h"

namespace textio {

// Scans of many bytes at a time. Words are loaded with the first byte in
// the lowest bits, which is the byte order of the machines we build for.
static_assert(std::endian::native == std::endian::little, "the scans read bytes as little-endian words");

inline std::uint64_t load_word(const char* bytes) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// How many of the eight bytes of `word` are leading decimal digits. After
// '0' is taken away, a byte is a digit when adding 0x76 leaves its top bit
// clear; a carry out of a byte comes only from one that is not a digit, so
// it can only disturb the bytes after the first such byte.
inline int leading_digit_count(std::uint64_t word) {
  std::uint64_t values = word ^ 0x3030303030303030ULL;
  std::uint64_t others = ((values + 0x7676767676767676ULL) | values) & 0x8080808080808080ULL;
  return others == 0 ? 8 : std::countr_zero(others) / 8;
}

// The number of decimal digits at the start of [begin, end).
inline std::size_t leading_digits(const char* begin, const char* end) {
  const char* p = begin;
  while (end - p >= 8) {
    int count = leading_digit_count(load_word(p));
    p += count;
    if (count < 8) return static_cast<std::size_t>(p - begin);
  }
  while (p < end && is_digit(*p)) ++p;
  return static_cast<std::size_t>(p - begin);
}

// The number of bytes at the start of [begin, end) that are not
// whitespace. Blocks of 32 bytes are tested at once, branch-free, which
// compilers turn into vector code; the block that holds whitespace is then
// searched eight bytes at a time for a byte below '!', the first of which
// is exact: it is whitespace, or a control byte that is not and is passed.
inline std::size_t leading_nonspace(const char* begin, const char* end) {
  constexpr std::ptrdiff_t block = 32;
  const char* p = begin;
  for (; end - p >= block; p += block) {
    unsigned char any = 0;
    for (std::ptrdiff_t i = 0; i < block; ++i) {
      auto c = static_cast<unsigned char>(p[i]);
      any |= static_cast<unsigned char>((c == ' ') | (static_cast<unsigned char>(c - '\t') < 5));
    }
    if (any != 0) break;
  }
  while (end - p >= 8) {
    std::uint64_t word = load_word(p);
    std::uint64_t below = (word - 0x2121212121212121ULL) & ~word & 0x8080808080808080ULL;
    if (below == 0) {
      p += 8;
      continue;
    }
    p += std::countr_zero(below) / 8;
    if (is_space(*p)) return static_cast<std::size_t>(p - begin);
    ++p;
  }
  while (p < end && !is_space(*p)) ++p;
  return static_cast<std::size_t>(p - begin);
}

// How many positions in [from, end) `hit` holds for. Blocks of 64 bytes
// are counted branch-free, with byte-wide sums, which compilers turn into
// vector code.
template <class Hit>
std::uint64_t count_hits(std::size_t from, std::size_t end, Hit hit) {
  std::uint64_t hits = 0;
  std::size_t i = from;
  for (; i + 64 <= end; i += 64) {
    unsigned char block = 0;
    for (std::size_t k = i; k < i + 64; ++k) block = static_cast<unsigned char>(block + hit(k));
    hits += block;
  }
  for (; i < end; ++i) hits += hit(i) ? 1U : 0U;
  return hits;
}

}  // namespace textio
