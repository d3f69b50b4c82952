#include "digitmul/loop.h"

#include <string_view>

#include "digitmul/spmul.h"
#include "textio/errors.h"
#include "textio/numbers.h"
#include "threads/pool.h"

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
      out.write(spmul(first_value, b.value, room, threads::shared_pool()));
      out.put('\n');
    }
    out.answered(1);
    in.release();
  }
}

std::optional<pieces::Cut> find_cut(std::string_view bytes, std::size_t target) {
  return pieces::cut_after_tokens(bytes, target, 2);
}

constinit const driver::Program program{
    "digitmul",
    "Multiply pairs of decimal digit strings of any length exactly.",
    "Input: whitespace-separated digit strings, taken two at a time.\n"
    "Output: the product of each pair on a line of its own, as wide as the\n"
    "operands make it (leading zeros carry over); 0 when either is the digit 0.\n",
    multiply_pairs,
    find_cut,
    // A pair longer than 16 pieces is answered by one loop that shares each
    // product among the cores, where in a piece it would take one core
    // alone: smaller pieces give that loop the long products sooner.
    std::size_t{1} << 16,
};

}  // namespace digitmul
