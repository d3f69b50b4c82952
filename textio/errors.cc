#include "textio/errors.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "platform/characters.h"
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

// The code point of a valid UTF-8 character.
char32_t code_point(std::string_view character) {
  auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(character[i])); };
  if (character.size() == 1) return byte(0);
  constexpr std::array<char32_t, 5> lead_bits{0, 0, 0x1F, 0x0F, 0x07};
  char32_t value = byte(0) & lead_bits[character.size()];
  for (std::size_t i = 1; i < character.size(); ++i) value = value << 6 | (byte(i) & 0x3F);
  return value;
}

// One character of a file's name, as a shell would read it.
struct NameCharacter {
  std::string_view bytes;
  bool escaped = false;             // shown only as C escapes: not printable, or not UTF-8
  bool needs_quotes = false;        // read as something else unquoted
  bool fits_double_quotes = false;  // shown as it is between double quotes
};

NameCharacter name_character(std::string_view name, std::size_t at) {
  std::string_view rest = name.substr(at);
  std::size_t length = character_length(rest);
  if (length == 0) return {rest.substr(0, 1), true, true, false};
  std::string_view bytes = rest.substr(0, length);
  if (length > 1) {
    bool printable = platform::is_printable(code_point(bytes));
    return {bytes, !printable, !printable, printable};
  }
  if (is_control(bytes)) return {bytes, true, true, false};
  char c = bytes[0];
  // '#' and '~' are special at the start of a word, '{' and '}' alone; ':'
  // is quoted as well, as coreutils quotes it in diagnostics.
  bool first = at == 0;
  bool needs_quotes = std::strchr(" !\"$&'()*;<=>?[\\^`|:", c) != nullptr ||
                      (first && (c == '#' || c == '~')) || (name.size() == 1 && (c == '{' || c == '}'));
  bool fits_double_quotes = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                            std::strchr(" '%+,-./:@]_", c) != nullptr || (first && (c == '#' || c == '~'));
  return {bytes, false, needs_quotes, fits_double_quotes};
}

// A byte in a $'...' segment: the C escape of its letter, or in octal.
void escape_for_shell(std::string& text, char c) {
  static constexpr std::string_view letters = "abtnvfr";  // for bytes 7 to 13
  auto byte = static_cast<unsigned char>(c);
  text += '\\';
  if (byte >= 7 && byte <= 13) {
    text += letters[byte - 7];
    return;
  }
  text += static_cast<char>('0' + (byte >> 6));
  text += static_cast<char>('0' + (byte >> 3 & 7));
  text += static_cast<char>('0' + (byte & 7));
}

// The name in single quotes, each single quote as '\'', each run of
// escaped bytes in a $'...' segment; `in_escapes` tells whether one is open,
// at the start and at the end.
std::string in_single_quotes(std::string_view name, bool& in_escapes) {
  std::string text = "'";
  for (std::size_t at = 0; at < name.size();) {
    NameCharacter character = name_character(name, at);
    at += character.bytes.size();
    if (character.escaped) {
      if (!in_escapes) text += "'$'";
      in_escapes = true;
      for (char c : character.bytes) escape_for_shell(text, c);
    } else if (character.bytes == "'") {
      text += "'\\''";
      in_escapes = false;
    } else {
      if (in_escapes) text += "''";
      in_escapes = false;
      text += character.bytes;
    }
  }
  text += '\'';
  return text;
}

}  // namespace

std::string quote_file_name(std::string_view name) {
  bool needs_quotes = name.empty(), has_single_quote = false, fits_double_quotes = true;
  for (std::size_t at = 0; at < name.size();) {
    NameCharacter character = name_character(name, at);
    at += character.bytes.size();
    needs_quotes = needs_quotes || character.needs_quotes;
    has_single_quote = has_single_quote || character.bytes == "'";
    fits_double_quotes = fits_double_quotes && character.fits_double_quotes;
  }
  if (!needs_quotes) return std::string(name);
  if (has_single_quote && fits_double_quotes) return '"' + std::string(name) + '"';
  bool in_escapes = false;
  std::string text = in_single_quotes(name, in_escapes);
  // coreutils quotes a name with a single quote twice, the second time from
  // the state the first ended in: a name that ends in escaped bytes then
  // begins with '' (or, when it begins with one, has its first escapes in
  // plain quotes). Kept, so that the line is byte for byte cat's.
  if (has_single_quote) text = in_single_quotes(name, in_escapes);
  return text;
}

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
  if (taken < token.size()) text += "...";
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
