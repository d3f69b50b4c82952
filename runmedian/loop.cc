#include "runmedian/loop.h"

#include "runmedian/plain_decimal.h"
#include "runmedian/values.h"
#include "textio/numbers.h"
#include "textio/rounded.h"

namespace runmedian {
namespace {

double read_number(textio::Input& in) {
  if (auto decimal = parse_plain_decimal(in.buffered())) {
    in.consume(decimal->length);
    return decimal->value;
  }
  return textio::require_double(in, "number");
}

}  // namespace

void write_medians(textio::Input& in, textio::Output& out) {
  Values values;
  while (in.skip_space()) {
    values.insert(read_number(in));
    textio::write_rounded(out, values.find_median());
    out.put('\n');
  }
}

}  // namespace runmedian
