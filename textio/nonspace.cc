#include "textio/nonspace.h"

#include <array>
#include <bit>
#include <cstring>

#include "textio/characters.h"
#include "textio/scan.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace textio {
namespace {

// Whether a byte of `word` is below '!', as all whitespace is (and control
// bytes that are not).
inline bool has_byte_below_bang(std::uint64_t word) {
  return ((word - 0x2121212121212121ULL) & ~word & 0x8080808080808080ULL) != 0;
}

NonspacePass gather_portable(const char* begin, const char* end, char* to, std::size_t most) {
  const char* p = begin;
  std::size_t kept = 0;
  std::size_t newlines = 0;
  // While there is room for all eight bytes of a word, a word without
  // whitespace is copied whole, and any other has each byte written and
  // kept only when it is not whitespace, without a branch. A word that
  // fills the room is all kept, so the pass stops just after its last byte.
  while (end - p >= 8 && most - kept >= 8) {
    if (!has_byte_below_bang(load_word(p))) {
      std::memcpy(to + kept, p, 8);
      kept += 8;
    } else {
      for (int i = 0; i < 8; ++i) {
        char c = p[i];
        to[kept] = c;
        kept += is_space(c) ? 0U : 1U;
        newlines += c == '\n' ? 1U : 0U;
      }
    }
    p += 8;
  }
  for (; p < end && kept < most; ++p) {
    if (!is_space(*p)) {
      to[kept++] = *p;
    } else if (*p == '\n') {
      ++newlines;
    }
  }
  return {p, kept, newlines};
}

NonspacePass skip_portable(const char* begin, const char* end, std::uint64_t most) {
  const char* p = begin;
  std::uint64_t found = 0;
  // Blocks of 64 bytes are counted whole while the one wanted lies past them.
  for (; end - p >= 64; p += 64) {
    // A pointer captured by value, not by reference, lets the compiler turn
    // the count into vector code.
    const char* block = p;
    std::uint64_t in_block = count_hits(0, 64, [block](std::size_t k) { return !is_space(block[k]); });
    if (found + in_block >= most) break;
    found += in_block;
  }
  for (; p < end && found < most; ++p) found += is_space(*p) ? 0U : 1U;
  return {p, found, 0};
}

constexpr NonspaceKernels portable_kernels{gather_portable, skip_portable};

#if defined(__x86_64__)

// For functions that use AVX2, called only on processors that have it; every
// one of those has POPCNT too.
#define TEXTIO_AVX2 [[gnu::target("avx2,popcnt")]]

// For each mask of eight bytes, the positions of its set bits from the
// lowest, a byte each, then 0x80, for which a shuffle writes zero.
constexpr std::array<std::uint64_t, 256> kept_positions = [] {
  std::array<std::uint64_t, 256> table{};
  for (unsigned mask = 0; mask < 256; ++mask) {
    std::uint64_t positions = 0x8080808080808080ULL;
    unsigned kept = 0;
    for (unsigned bit = 0; bit < 8; ++bit) {
      if (((mask >> bit) & 1) == 0) continue;
      positions = (positions & ~(std::uint64_t{0xFF} << 8 * kept)) | std::uint64_t{bit} << 8 * kept;
      ++kept;
    }
    table[mask] = positions;
  }
  return table;
}();

TEXTIO_AVX2 inline __m256i load_block(const char* at) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

// The bytes of the block that are whitespace, a bit each. Whitespace is
// ' ' (0x20) and 0x09 to 0x0D: a shuffle by a byte's low four bits gives
// the one whitespace byte with those low bits, or a byte that no byte with
// them equals; for bytes from 0x80 on it gives zero, which they are not.
TEXTIO_AVX2 inline std::uint32_t space_bits(__m256i bytes) {
  const __m256i space_with_low_bits =
      _mm256_setr_epi8(' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', '\n', '\v', '\f', '\r', 0, 0,  //
                       ' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', '\n', '\v', '\f', '\r', 0, 0);
  __m256i spaces = _mm256_cmpeq_epi8(_mm256_shuffle_epi8(space_with_low_bits, bytes), bytes);
  return static_cast<std::uint32_t>(_mm256_movemask_epi8(spaces));
}

TEXTIO_AVX2 inline std::size_t newline_count(__m256i bytes) {
  auto newlines =
      static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('\n'))));
  return static_cast<std::size_t>(_mm_popcnt_u32(newlines));
}

// Writes at `to` the bytes of `half` whose bits in `kept` are set, in
// order, and returns the end of them; writes 16 bytes in all.
TEXTIO_AVX2 inline char* write_kept(__m128i half, std::uint32_t kept, char* to) {
  std::uint32_t low = kept & 0xFF;
  std::uint32_t high = (kept >> 8) & 0xFF;
  // The high eight bytes' positions count from 8; 0x80 stays at least 0x80.
  __m128i positions = _mm_set_epi64x(static_cast<long long>(kept_positions[high] | 0x0808080808080808ULL),
                                     static_cast<long long>(kept_positions[low]));
  __m128i packed = _mm_shuffle_epi8(half, positions);
  _mm_storel_epi64(reinterpret_cast<__m128i*>(to), packed);
  to += _mm_popcnt_u32(low);
  _mm_storel_epi64(reinterpret_cast<__m128i*>(to), _mm_unpackhi_epi64(packed, packed));
  return to + _mm_popcnt_u32(high);
}

// Blocks of 32 bytes while there is room for all of them; as with the
// portable words, a block that fills the room is all kept.
TEXTIO_AVX2 NonspacePass gather_avx2(const char* begin, const char* end, char* to, std::size_t most) {
  const char* p = begin;
  char* out = to;
  char* room_end = to + most;
  std::size_t newlines = 0;
  for (; end - p >= 32 && room_end - out >= 32; p += 32) {
    __m256i bytes = load_block(p);
    std::uint32_t kept = ~space_bits(bytes);
    if (kept == 0xFFFFFFFF) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), bytes);
      out += 32;
      continue;
    }
    newlines += newline_count(bytes);
    out = write_kept(_mm256_castsi256_si128(bytes), kept & 0xFFFF, out);
    out = write_kept(_mm256_extracti128_si256(bytes, 1), kept >> 16, out);
  }
  auto written = static_cast<std::size_t>(out - to);
  NonspacePass rest = gather_portable(p, end, out, most - written);
  return {rest.stop, written + rest.found, newlines + rest.newlines};
}

// Blocks of 64 bytes are counted whole while the one wanted lies past them;
// in the block that holds it, the bits of those before it are cleared.
TEXTIO_AVX2 NonspacePass skip_avx2(const char* begin, const char* end, std::uint64_t most) {
  const char* p = begin;
  std::uint64_t found = 0;
  for (; end - p >= 64 && found < most; p += 64) {
    std::uint64_t spaces = space_bits(load_block(p)) | std::uint64_t{space_bits(load_block(p + 32))} << 32;
    std::uint64_t cells = ~spaces;
    auto in_block = static_cast<std::uint64_t>(_mm_popcnt_u64(cells));
    if (found + in_block >= most) {
      for (std::uint64_t before = most - found - 1; before > 0; --before) cells &= cells - 1;
      return {p + std::countr_zero(cells) + 1, most, 0};
    }
    found += in_block;
  }
  NonspacePass rest = skip_portable(p, end, most - found);
  return {rest.stop, found + rest.found, 0};
}

constexpr NonspaceKernels avx2_kernels{gather_avx2, skip_avx2};

#endif

}  // namespace

const NonspaceKernels& nonspace_kernels_for([[maybe_unused]] numeric::CpuLevel level) {
#if defined(__x86_64__)
  // Compares and compresses of bytes in 512-bit vectors need AVX-512 BW and
  // VBMI2, which the avx512 level does not promise: it runs the avx2 kernels.
  if (level >= numeric::CpuLevel::avx2) return avx2_kernels;
#endif
  return portable_kernels;
}

}  // namespace textio
