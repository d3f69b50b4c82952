#include "platform/characters.h"

namespace platform {

// Past the C1 controls, all but the noncharacters, which the GNU C library
// counts as not printable.
bool is_printable(char32_t character) {
  bool noncharacter = (character >= 0xFDD0 && character <= 0xFDEF) || (character & 0xFFFE) == 0xFFFE;
  return character >= 0xA0 && !noncharacter;
}

}  // namespace platform
