#include "gridhint/loop.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "gridhint/cuts.h"
#include "gridhint/field.h"
#include "gridhint/header.h"
#include "textio/errors.h"

namespace gridhint {
namespace {

struct Field {
  std::int64_t number;
  std::int32_t rows;
  std::int32_t columns;
};

// Appends the flags of `cells` to `row`.
void append_flags(FlagRow& row, std::string_view cells) {
  std::size_t start = row.size();
  row.resize(start + cells.size());
  std::uint8_t* __restrict__ flags = row.data() + start;
  const char* __restrict__ bytes = cells.data();
  for (std::size_t i = 0; i < cells.size(); ++i) flags[i] = bytes[i] == '*';
}

// Turns cells, as read, into flags in place.
void flag_cells(std::uint8_t* cells, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) cells[i] = cells[i] == '*';
}

// A header may promise far more cells than the input holds, so a row
// grows by at most this many cells before they have been read.
constexpr std::size_t cells_per_step = std::size_t{1} << 16;

// Runs of at least this many cells are flagged where they lie in the
// buffer; after a shorter one, the cells are apart by whitespace, and the
// rest of the row is gathered.
constexpr std::size_t long_run = 32;

// Reads row `r` of the field into `row`. Every byte that is not whitespace
// is one cell.
void read_row(textio::Input& in, FlagRow& row, const Field& field, std::int32_t r) {
  row.assign(1, 0);
  auto remaining = static_cast<std::size_t>(field.columns);
  auto ended = [&] {
    std::int64_t cell =
        std::int64_t{r} * field.columns + field.columns - static_cast<std::int64_t>(remaining);
    return textio::InputError{
        in.end_location(),
        "expected cell " + std::to_string(cell + 1) + " of field #" + std::to_string(field.number) + " (" +
            std::to_string(std::int64_t{field.rows} * field.columns) + " in all), found end of input"};
  };
  while (remaining > 0) {
    std::string_view run = in.read_run(remaining);
    if (run.empty()) throw ended();
    append_flags(row, run);
    remaining -= run.size();
    if (run.size() >= long_run || remaining == 0) continue;
    std::size_t step = std::min(remaining, cells_per_step);
    std::size_t start = row.size();
    row.resize(start + step);
    std::uint8_t* cells = row.data() + start;
    std::size_t read = in.read_nonspace(reinterpret_cast<char*>(cells), step);
    flag_cells(cells, read);
    remaining -= read;
    if (read < step) throw ended();
  }
  row.push_back(0);
}

// Streams the rows through a window of three, writing each row once the
// row below it has been read.
void write_rows(textio::Input& in, textio::Output& out, const Field& field) {
  FlagRow above, row, below;
  read_row(in, row, field, 0);
  FlagRow blank(row.size(), 0);
  above = blank;
  std::string text(row.size() - 1, '\n');
  for (std::int32_t r = 0; r < field.rows; ++r) {
    if (r + 1 < field.rows) {
      read_row(in, below, field, r + 1);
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
  for (auto number = static_cast<std::int64_t>(in.cases_before()) + 1;; ++number) {
    // The end of input where a header is due ends the run.
    if (!in.skip_space()) return;
    Header header = read_header(in);
    if (header.bad_count != nullptr) {
      textio::reject(in, std::string("the ") + header.bad_count + " count of field #" +
                             std::to_string(number) + ", a 32-bit integer");
    }
    Field field{number, header.rows, header.columns};
    // The header "0 0" ends the run; nothing after it is read.
    if (field.rows == 0 && field.columns == 0) return;
    if (number > 1) out.put('\n');
    out.write("Field #");
    out.write_int(number);
    out.write(":\n");
    if (field.rows > 0 && field.columns <= 0) {
      for (std::int32_t r = 0; r < field.rows; ++r) out.put('\n');
    } else if (field.rows > 0) {
      write_rows(in, out, field);
    }
    out.answered(1);
  }
}

constinit const driver::Program program{
    "gridhint",
    "Print each field of cells with every cell that is not flagged replaced by\n"
    "the number of flagged cells among its up to eight neighbours.",
    "Input: fields, each a header ROWS COLUMNS and then its cells, '*' for a\n"
    "flagged cell; every byte that is not whitespace is a cell; 0 0 ends the run.\n"
    "Output: 'Field #N:' and the field's rows, fields apart by an empty line.\n",
    annotate_fields,
    find_cut,
};

}  // namespace gridhint
