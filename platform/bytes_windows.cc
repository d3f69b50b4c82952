/*
 * Finds the byte 32 bytes at a time, using two unaligned 16-byte SSE2 compares whose match masks
 * join into one 32-bit mask. The tail of fewer than 32 bytes is checked one byte at a time.
 */
#include <emmintrin.h>

#include <bit>

#include "platform/bytes.h"

namespace platform {

const char* find_byte(const char* from, char byte, std::size_t length) {
  const char* const end = from + length;
  const __m128i wanted = _mm_set1_epi8(byte);
  for (; end - from >= 32; from += 32) {
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16));
    const auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(low, wanted))) |
                       static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(high, wanted))) << 16;
    // The lowest set bit is the first match. A match at byte 5 of the high half sets bit 21, so
    // the result is from + 21.
    if (found != 0) return from + std::countr_zero(found);
  }
  for (; from < end; ++from) {
    if (*from == byte) return from;
  }
  return nullptr;
}

}  // namespace platform
