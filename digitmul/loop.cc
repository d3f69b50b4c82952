#include "digitmul/loop.h"

#include <string_view>

#include "digitmul/spmul.h"
#include "numeric/team.h"
#include "textio/errors.h"
#include "textio/numbers.h"

namespace digitmul {

void multiply_pairs(textio::Input& in, textio::Output& out) {
  ProductRoom room;
  for (;;) {
    textio::Number<std::string_view> a = textio::read_digit_string(in);
    if (a.status == textio::NumberStatus::end_of_input) return;
    if (a.status != textio::NumberStatus::ok) textio::reject(in, "a decimal digit string");
    // Kept where it is read: a copy of a long operand is as much fresh
    // memory again, taken on one core.
    in.hold(a.value.data());
    textio::Number<std::string_view> b = textio::read_digit_string(in);
    if (b.status == textio::NumberStatus::end_of_input) textio::reject(in, "a second operand");
    if (b.status != textio::NumberStatus::ok) textio::reject(in, "a decimal digit string");
    std::string_view first_value(in.held(), a.value.size());
    if (first_value == "0" || b.value == "0") {
      out.write("0\n");
    } else {
      out.write(spmul(first_value, b.value, room, numeric::shared_team()));
      out.put('\n');
    }
    out.answered(1);
    in.release();
  }
}

std::optional<textio::Cut> find_cut(std::string_view bytes, std::size_t target) {
  return textio::cut_after_tokens(bytes, target, 2);
}

}  // namespace digitmul
