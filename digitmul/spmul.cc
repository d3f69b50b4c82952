/*
 * Multiplies digit strings by turning each into limbs, multiplying those, then writing a + b
 * digits into `room` and dropping one leading '0', if there is one.
 */
#include "digitmul/spmul.h"

#include "digitmul/limbs.h"
#include "digitmul/multiply.h"

namespace digitmul {

std::string_view spmul(std::string_view a, std::string_view b, ProductRoom& room, threads::Pool& team) {
  Limbs product;
  {
    // The operands' limbs go before the text is built.
    const Limbs la = to_limbs(a, team), lb = to_limbs(b, team);
    product = multiply(la, lb, team);
  }
  room.resize(a.size() + b.size());
  write_digits(product, room.data(), room.size(), team);
  std::string_view digits(room.data(), room.size());
  return digits.front() == '0' ? digits.substr(1) : digits;
}

}  // namespace digitmul
