#include "gridhint/cuts.h"

#include <cstdint>
#include <limits>

#include "textio/characters.h"
#include "textio/scan.h"

namespace gridhint {
namespace {

// A count of a header, a 32-bit integer as the loop reads it: whitespace,
// an optional sign, digits. nullopt for anything else.
std::optional<std::int64_t> read_count(std::string_view bytes, std::size_t& at) {
  while (at < bytes.size() && textio::is_space(bytes[at])) ++at;
  bool negative = at < bytes.size() && bytes[at] == '-';
  if (at < bytes.size() && (bytes[at] == '-' || bytes[at] == '+')) ++at;
  std::size_t first = at;
  std::int64_t value = 0;
  for (; at < bytes.size() && textio::is_digit(bytes[at]); ++at) {
    value = value * 10 + (bytes[at] - '0');
    if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
  }
  // The number must be seen to end, and fit.
  if (at == first || at == bytes.size()) return std::nullopt;
  value = negative ? -value : value;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return value;
}

// The number of bytes of a block of `block_size` that are not whitespace,
// counted branch-free, which compilers turn into vector code.
constexpr std::size_t block_size = 64;
unsigned count_cells(const char* block) {
  // Byte-wide sums, which the block cannot overflow, keep the vectors full.
  std::uint8_t cells = 0;
  for (std::size_t i = 0; i < block_size; ++i)
    cells = static_cast<std::uint8_t>(cells + !textio::is_space(block[i]));
  return cells;
}

// Passes `cells` bytes that are not whitespace; false when the bytes end first.
bool skip_cells(std::string_view bytes, std::size_t& at, std::uint64_t cells) {
  // Each cell is a byte: a field longer than the bytes left ends past them.
  if (cells > bytes.size() - at) return false;
  // Blocks all of whose cells belong to the field are passed whole: cells
  // apart by blanks or one a line would cost a step each.
  for (; bytes.size() - at >= block_size; at += block_size) {
    unsigned in_block = count_cells(bytes.data() + at);
    if (in_block >= cells) break;
    cells -= in_block;
  }
  const char* end = bytes.data() + bytes.size();
  while (cells > 0) {
    while (at < bytes.size() && textio::is_space(bytes[at])) ++at;
    if (at == bytes.size()) return false;
    std::size_t run = textio::leading_nonspace(bytes.data() + at, end);
    std::size_t taken = run < cells ? run : static_cast<std::size_t>(cells);
    at += taken;
    cells -= taken;
  }
  return true;
}

}  // namespace

std::optional<pieces::Cut> find_cut(std::string_view bytes, std::size_t target) {
  std::optional<pieces::Cut> last;
  std::size_t at = 0;
  for (std::uint64_t fields = 1;; ++fields) {
    std::optional<std::int64_t> rows = read_count(bytes, at);
    std::optional<std::int64_t> columns = rows ? read_count(bytes, at) : std::nullopt;
    if (!columns) return last;
    bool has_cells = *rows > 0 && *columns > 0;
    auto cells = has_cells ? static_cast<std::uint64_t>(*rows) * static_cast<std::uint64_t>(*columns) : 0;
    if (!skip_cells(bytes, at, cells)) return last;
    if (at == bytes.size() || !textio::is_space(bytes[at])) continue;
    pieces::Cut cut{at + 1, fields};
    if (cut.length > target && last) return last;
    last = cut;
    if (cut.length >= target) return last;
  }
}

}  // namespace gridhint
