#include "digitmul/loop.h"

#include <string_view>
#include <vector>

#include "digitmul/spmul.h"
#include "numeric/team.h"
#include "numeric/unset_memory.h"
#include "textio/errors.h"
#include "textio/numbers.h"

namespace digitmul {

void multiply_pairs(textio::Input& in, textio::Output& out) {
  // Kept on huge pages when long: taking a fresh long block 4 KB at a time
  // costs more than copying the operand into it.
  std::vector<char, numeric::UnsetAllocator<char>> first;
  ProductRoom room;
  for (;;) {
    textio::Number<std::string_view> a = textio::read_digit_string(in);
    if (a.status == textio::NumberStatus::end_of_input) return;
    if (a.status != textio::NumberStatus::ok) textio::reject(in, "a decimal digit string");
    first.assign(a.value.begin(), a.value.end());  // the next read may move it
    textio::Number<std::string_view> b = textio::read_digit_string(in);
    if (b.status == textio::NumberStatus::end_of_input) textio::reject(in, "a second operand");
    if (b.status != textio::NumberStatus::ok) textio::reject(in, "a decimal digit string");
    std::string_view first_value(first.data(), first.size());
    if (first_value == "0" || b.value == "0") {
      out.write("0\n");
    } else {
      out.write(spmul(first_value, b.value, room, numeric::shared_team()));
      out.put('\n');
    }
    out.answered(1);
  }
}

std::optional<textio::Cut> find_cut(std::string_view bytes, std::size_t target) {
  return textio::cut_after_tokens(bytes, target, 2);
}

}  // namespace digitmul
