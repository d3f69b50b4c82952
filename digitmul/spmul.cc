#include "digitmul/spmul.h"

#include "digitmul/limbs.h"
#include "digitmul/multiply.h"

namespace digitmul {

std::string_view spmul(std::string_view a, std::string_view b, std::string& room) {
  Limbs product = multiply(to_limbs(a), to_limbs(b));
  room.resize(a.size() + b.size());
  write_digits(product, room.data(), room.size());
  std::string_view digits = room;
  return digits.front() == '0' ? digits.substr(1) : digits;
}

}  // namespace digitmul
