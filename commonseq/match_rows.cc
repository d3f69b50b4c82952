#include "commonseq/match_rows.h"

namespace commonseq {

// Gives each distinct byte of the pattern a row, clearing only the rows in
// use.
void MatchRows::index(std::string_view pattern, std::size_t words) {
  constexpr std::size_t word_bits = 64;
  slot_.fill(0);
  std::uint32_t slots = 1;
  for (char byte : pattern) {
    std::uint32_t& slot = slot_[static_cast<unsigned char>(byte)];
    if (slot == 0) slot = slots++;
  }
  words_ = words;
  rows_.assign(slots * words_, 0);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    rows_[slot_[static_cast<unsigned char>(pattern[i])] * words_ + i / word_bits] |= Word{1}
                                                                                     << (i % word_bits);
  }
}

}  // namespace commonseq
