/*
 * Reads the row count and then the column count; the first count whose read is not ok is named in
 * bad_count and ends the read, leaving the later fields at 0.
 */
#include "gridhint/header.h"

#include "textio/numbers.h"

namespace gridhint {

Header read_header(textio::Input& in) {
  Header header;
  textio::Number<std::int32_t> rows = textio::read_int32(in);
  if (rows.status != textio::NumberStatus::ok) {
    header.bad_count = "row";
    return header;
  }
  header.rows = rows.value;
  textio::Number<std::int32_t> columns = textio::read_int32(in);
  if (columns.status != textio::NumberStatus::ok) {
    header.bad_count = "column";
    return header;
  }
  header.columns = columns.value;
  return header;
}

}  // namespace gridhint
