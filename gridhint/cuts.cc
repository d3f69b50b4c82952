#include "gridhint/cuts.h"

#include <cstdint>

#include "gridhint/header.h"
#include "textio/characters.h"
#include "textio/input.h"
#include "textio/nonspace.h"

namespace gridhint {
namespace {

// Passes `cells` bytes that are not whitespace; false when the bytes end first.
bool skip_cells(std::string_view bytes, std::size_t& at, std::uint64_t cells) {
  // Each cell is a byte: a field longer than the bytes left ends past them.
  if (cells > bytes.size() - at) return false;
  const char* end = bytes.data() + bytes.size();
  textio::NonspacePass pass = textio::skip_nonspace(bytes.data() + at, end, cells);
  at = static_cast<std::size_t>(pass.stop - bytes.data());
  return pass.found == cells;
}

}  // namespace

std::optional<pieces::Cut> find_cut(std::string_view bytes, std::size_t target) {
  // Headers are read by the loop's own reader, over the bytes where they
  // lie. Nothing is reported from here, so lines need not be counted as
  // the cells are passed.
  textio::Input in(textio::HeldInput{{textio::Segment{bytes}}, {}, 0}, nullptr, nullptr);
  std::optional<pieces::Cut> last;
  for (std::uint64_t fields = 1;; ++fields) {
    Header header = read_header(in);
    // A count that ends with the bytes may go on in bytes not scanned yet.
    if (header.bad_count != nullptr || in.cursor() == in.limit()) return last;
    bool has_cells = header.rows > 0 && header.columns > 0;
    auto cells =
        has_cells ? static_cast<std::uint64_t>(header.rows) * static_cast<std::uint64_t>(header.columns) : 0;
    auto at = static_cast<std::size_t>(in.cursor() - bytes.data());
    if (!skip_cells(bytes, at, cells)) return last;
    in.advance(bytes.data() + at);
    if (at == bytes.size() || !textio::is_space(bytes[at])) continue;
    pieces::Cut cut{at + 1, fields};
    if (cut.length > target && last) return last;
    last = cut;
    if (cut.length >= target) return last;
  }
}

}  // namespace gridhint
