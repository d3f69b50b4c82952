#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "commonseq/row_kernel.h"

namespace commonseq {

// Per byte value, its row of match bits in a pattern: bit i is set where
// the pattern holds that byte at i. Keeps its storage from one pattern to
// the next.
class MatchRows {
 public:
  // `words` holds the pattern's bits, one per byte, and any padding after.
  void index(std::string_view pattern, std::size_t words);

  bool in_pattern(unsigned char byte) const { return slot_[byte] != 0; }
  // All zeros for a byte the pattern lacks.
  const Word* row(unsigned char byte) const { return rows_.data() + slot_[byte] * words_; }

 private:
  // Slot 0 is the all-zero row of every byte absent from the pattern.
  std::array<std::uint32_t, 256> slot_{};
  std::vector<Word> rows_;
  std::size_t words_ = 0;
};

}  // namespace commonseq
