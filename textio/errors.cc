#include "textio/errors.h"

#include <array>

#include "textio/input.h"

namespace textio {
namespace {

// The length of the UTF-8 character at the front of `bytes`, or 0 when its
// bytes are not one.
std::size_t character_length(std::string_view bytes) {
  auto at = [&](std::size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0U; };
  auto continues = [&](std::size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
    return at(i) >= low && at(i) <= high;
  };
  unsigned lead = at(0);
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return continues(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    unsigned low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    return continues(1, low, high) && continues(2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    unsigned low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    return continues(1, low, high) && continues(2) && continues(3) ? 4 : 0;
  }
  return 0;
}

// C0 controls, DEL, and the C1 controls U+0080 to U+009F, which some
// terminals obey as well.
bool is_control(std::string_view character) {
  auto lead = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
  return lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

void escape(std::string& text, std::string_view bytes) {
  constexpr std::array<char, 16> hex{'0', '1', '2', '3', '4', '5', '6', '7',
                                     '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
  for (char c : bytes) {
    auto byte = static_cast<unsigned char>(c);
    text += "\\x";
    text += hex[byte >> 4];
    text += hex[byte & 15];
  }
}

}  // namespace

std::string quote(std::string_view token, char mark) {
  std::string text(1, mark);
  std::size_t taken = 0;
  while (taken < token.size()) {
    std::string_view rest = token.substr(taken);
    std::size_t length = character_length(rest);
    std::size_t width = length == 0 ? 1 : length;
    if (taken + width > longest_quote) break;
    std::string_view character = rest.substr(0, width);
    if (length == 0 || is_control(character)) {
      escape(text, character);
    } else if (character == "\\" || character == std::string_view(&mark, 1)) {
      text += '\\';
      text += character;
    } else {
      text += character;
    }
    taken += width;
  }
  text += mark;
  return text;
}

void reject(Input& in, std::string_view what) {
  // Three bytes past the quote tell a character cut by it from a bad one.
  std::string_view token = in.token_prefix(longest_quote + 3);
  std::string expected = "expected " + std::string(what) + ", found ";
  if (token.empty()) throw InputError{in.end_location(), expected + "end of input"};
  throw InputError{in.token_location(), expected + quote(token)};
}

}  // namespace textio
