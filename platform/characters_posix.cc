/*
 * Judges each character by iswprint_l in a C.UTF-8 locale made on the first call. Without that
 * locale, every character from 0xA0 up counts as printable.
 */
#include <locale.h>
#include <wctype.h>

#include "platform/characters.h"

namespace platform {

bool is_printable(char32_t character) {
  static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  if (utf8 == static_cast<locale_t>(nullptr)) return character >= 0xA0;
  return ::iswprint_l(static_cast<wint_t>(character), utf8) != 0;
}

}  // namespace platform
