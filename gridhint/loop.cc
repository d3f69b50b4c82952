#include "gridhint/loop.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "gridhint/field.h"
#include "textio/bytes.h"
#include "textio/errors.h"
#include "textio/numbers.h"

namespace gridhint {
namespace {

struct Header {
  std::int32_t rows;
  std::int32_t columns;
};

struct FieldShape {
  std::int64_t number;
  std::int64_t cells;
};

// Turns cell bytes into flags, up to the first whitespace byte; returns how
// many bytes were cells. The first pass assumes there is no whitespace, so
// that it vectorises; a row split over lines takes the second.
std::size_t take_cells(const char* bytes, std::size_t limit, std::uint8_t* flags) {
  const auto* __restrict__ in = reinterpret_cast<const unsigned char*>(bytes);
  std::uint8_t* __restrict__ out = flags;
  std::uint8_t any_space = 0;
  for (std::size_t i = 0; i < limit; ++i) {
    unsigned char byte = in[i];
    out[i] = byte == '*';
    any_space |= static_cast<std::uint8_t>((byte == ' ') | (static_cast<unsigned char>(byte - 9) < 5));
  }
  if (any_space == 0) return limit;
  std::size_t run = 0;
  while (run < limit && !textio::is_space(bytes[run])) ++run;
  return run;
}

// Reads one row of `columns` cells into `row`, growing it only as cells
// arrive. Every non-whitespace byte is one cell.
void read_row(textio::Input& in, FlagRow& row, std::int32_t columns, const FieldShape& field,
              std::int64_t cells_before) {
  row.assign(1, 0);
  auto remaining = static_cast<std::size_t>(columns);
  while (remaining > 0) {
    if (!in.skip_space()) {
      auto cells_read = cells_before + (columns - static_cast<std::int64_t>(remaining));
      throw textio::InputError{in.end_line(), "field #" + std::to_string(field.number) + " ends after " +
                                                  std::to_string(cells_read) + " of " +
                                                  std::to_string(field.cells) + " cells"};
    }
    std::string_view bytes = in.buffered();
    std::size_t start = row.size();
    row.resize(start + std::min(remaining, bytes.size()));
    std::size_t run = take_cells(bytes.data(), row.size() - start, row.data() + start);
    row.resize(start + run);
    in.consume(run);
    remaining -= run;
  }
  row.push_back(0);
}

void write_rows(textio::Input& in, textio::Output& out, const Header& header, const FieldShape& field) {
  FlagRow above, row, below;
  read_row(in, row, header.columns, field, 0);
  FlagRow blank(row.size(), 0);
  above = blank;
  std::string text(row.size() - 1, '\n');
  for (std::int32_t r = 0; r < header.rows; ++r) {
    if (r + 1 < header.rows) {
      read_row(in, below, header.columns, field, std::int64_t{r + 1} * header.columns);
    } else {
      below = blank;
    }
    annotate_row(above, row, below, text.data());
    out.write(text);
    std::swap(above, row);
    std::swap(row, below);
  }
}

}  // namespace

void annotate_fields(textio::Input& in, textio::Output& out) {
  for (std::int64_t number = 1;; ++number) {
    std::string field_name = "field #" + std::to_string(number);
    auto rows = textio::read_int32(in);
    if (rows.status == textio::NumberStatus::end_of_input) return;
    if (rows.status != textio::NumberStatus::ok) reject(in, rows.status, "the row count of " + field_name);
    Header header{rows.value, textio::require_int32(in, "the column count of " + field_name)};
    if (header.rows == 0 && header.columns == 0) return;
    if (number > 1) out.put('\n');
    out.write("Field #");
    out.write_int(number);
    out.write(":\n");
    if (header.rows <= 0) continue;
    if (header.columns <= 0) {
      for (std::int32_t r = 0; r < header.rows; ++r) out.put('\n');
      continue;
    }
    write_rows(in, out, header, {number, std::int64_t{header.rows} * header.columns});
  }
}

}  // namespace gridhint
