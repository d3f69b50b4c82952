#include "pieces/cuts.h"

#include <algorithm>

#include "platform/bytes.h"
#include "textio/scan.h"

namespace pieces {
namespace {

using textio::count_hits;

// Blanks for the scan: whitespace and the other bytes below '!'. A control
// byte that is not whitespace stops every loop where it stands (no number
// or digit string holds one), so a cut beside it is never reached.
bool is_blank(char c) { return static_cast<unsigned char>(c) < 0x21; }

// Where the token whose byte is at `last` begins. Long tokens are passed
// 64 bytes at a time: a digit string of millions of bytes is cut only
// after it is read whole.
std::size_t token_start(std::string_view bytes, std::size_t last) {
  auto blank = [&bytes](std::size_t k) { return is_blank(bytes[k]); };
  std::size_t i = last;
  while (i >= 64 && count_hits(i - 64, i, blank) == 0) i -= 64;
  while (i > 0 && !is_blank(bytes[i - 1])) --i;
  return i;
}

// The first blank at or after `from`, or the end of the bytes.
std::size_t next_blank(std::string_view bytes, std::size_t from) {
  auto blank = [&bytes](std::size_t k) { return is_blank(bytes[k]); };
  std::size_t i = from;
  while (bytes.size() - i >= 64 && count_hits(i, i + 64, blank) == 0) i += 64;
  while (i < bytes.size() && !is_blank(bytes[i])) ++i;
  return i;
}

// The tokens that begin in [0, end).
std::uint64_t tokens_before(std::string_view bytes, std::size_t end) {
  if (end == 0) return 0;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  return (p[0] >= 0x21 ? 1U : 0U) +
         count_hits(1, end, [p](std::size_t k) { return (p[k - 1] < 0x21) & (p[k] >= 0x21); });
}

// The newlines in [0, end).
std::uint64_t newlines_before(std::string_view bytes, std::size_t end) {
  const char* p = bytes.data();
  return count_hits(0, end, [p](std::size_t k) { return p[k] == '\n'; });
}

// Cases of one token, not numbered and so not counted: the last blank at
// or before `end`, else the first after it.
std::optional<Cut> cut_after_token(std::string_view bytes, std::size_t end) {
  for (std::size_t i = end; i > 0; i = token_start(bytes, i - 1)) {
    if (is_blank(bytes[i - 1])) return Cut{i, 0};
  }
  std::size_t blank = next_blank(bytes, end);
  if (blank == bytes.size()) return std::nullopt;
  return Cut{blank + 1, 0};
}

}  // namespace

// A cut at i follows a blank, with a whole number of cases before it.
std::optional<Cut> cut_after_tokens(std::string_view bytes, std::size_t target, std::size_t group) {
  std::size_t end = std::min(target, bytes.size());
  if (group == 1) return cut_after_token(bytes, end);
  std::uint64_t tokens = tokens_before(bytes, end);
  // Back from the target, to the last cut at or before it: `before` tokens
  // begin before i.
  std::uint64_t before = tokens;
  for (std::size_t i = end; i > 0;) {
    if (!is_blank(bytes[i - 1])) {
      i = token_start(bytes, i - 1);
      --before;
    } else if (before % group == 0) {
      return Cut{i, before / group};
    } else {
      --i;
    }
  }
  // None: on from the target, to the first one after it.
  for (std::size_t i = end; i < bytes.size();) {
    if (!is_blank(bytes[i])) {
      if (i == 0 || is_blank(bytes[i - 1])) ++tokens;
      i = next_blank(bytes, i);
    } else if (tokens % group == 0) {
      return Cut{i + 1, tokens / group};
    } else {
      ++i;
    }
  }
  return std::nullopt;
}

// A cut at i follows the newline that ends a group of lines.
std::optional<Cut> cut_after_lines(std::string_view bytes, std::size_t target, std::size_t group) {
  const std::size_t end = std::min(target, bytes.size());
  std::uint64_t lines = newlines_before(bytes, end);
  // Back from the target, newline by newline, to the last cut at or before it.
  for (std::uint64_t before = lines, at = end; before > 0; --before) {
    at = bytes.rfind('\n', at - 1);
    if (before % group == 0) return Cut{at + 1, before / group};
  }
  // None: on from the target, to the first one after it.
  for (const char* p = bytes.data() + end; p < bytes.data() + bytes.size(); ++p) {
    p = platform::find_byte(p, '\n', static_cast<std::size_t>(bytes.data() + bytes.size() - p));
    if (p == nullptr) break;
    if (++lines % group == 0) return Cut{static_cast<std::size_t>(p + 1 - bytes.data()), lines / group};
  }
  return std::nullopt;
}

}  // namespace pieces
