#pragma once

namespace platform {

// Whether a character beyond ASCII is printable, as the C library judges it
// in a UTF-8 locale, where cat asks it, whatever the locale of the run;
// without such a locale, every one but the C1 controls is, and on Windows,
// whose C library judges by code page, every one but those and the
// noncharacters.
bool is_printable(char32_t character);

}  // namespace platform
