#include "pieces/cuts.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace pieces {
namespace {

// The cuts as the definition gives them, one byte at a time: after a blank
// ending a whole number of groups of tokens, or after the newline ending a
// whole number of groups of lines; the last at or before the target, else
// the first after it.
std::optional<Cut> cut_by_definition(std::string_view bytes, std::size_t target, std::size_t group,
                                     bool lines) {
  std::optional<Cut> last;
  std::uint64_t counted = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    auto blank = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]) < 0x21; };
    if (lines) {
      if (bytes[i] != '\n' || ++counted % group != 0) continue;
    } else {
      if (!blank(i) && (i == 0 || blank(i - 1))) ++counted;
      if (!blank(i) || counted % group != 0) continue;
    }
    Cut cut{i + 1, group > 1 || lines ? counted / group : 0};
    if (cut.length > target && last) return last;
    last = cut;
    if (cut.length > target) return last;
  }
  return last;
}

bool same(const std::optional<Cut>& a, const std::optional<Cut>& b) {
  return a.has_value() == b.has_value() && (!a || (a->length == b->length && a->cases == b->cases));
}

// Random bytes of few kinds, long enough to fill whole 64-byte blocks, at
// every target.
TEST(Cuts, FollowTheDefinitionAtEveryTarget) {
  std::mt19937 random(2026);
  // The last makes tokens of tens and hundreds of bytes, passed in blocks.
  const std::string alphabets[] = {"a\n", "ab \n", "a \t\n\r", "aaaaaaa\n ", std::string(60, 'a') + " "};
  for (const std::string& alphabet : alphabets) {
    for (int round = 0; round < 40; ++round) {
      std::string bytes(random() % 400, 'a');
      for (char& c : bytes) c = alphabet[random() % alphabet.size()];
      for (std::size_t group : {1U, 2U, 3U}) {
        for (std::size_t target = 0; target <= bytes.size() + 1; ++target) {
          ASSERT_TRUE(
              same(cut_by_definition(bytes, target, group, true), cut_after_lines(bytes, target, group)))
              << "lines of " << group << " at " << target << " in \"" << bytes << "\"";
          ASSERT_TRUE(
              same(cut_by_definition(bytes, target, group, false), cut_after_tokens(bytes, target, group)))
              << "tokens of " << group << " at " << target << " in \"" << bytes << "\"";
        }
      }
    }
  }
}

}  // namespace
}  // namespace pieces
