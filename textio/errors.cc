#include "textio/errors.h"

namespace textio {

std::string quote(std::string_view token) {
  constexpr std::size_t longest_quote = 40;
  std::string text = "\"";
  text += token.substr(0, longest_quote);
  text += '"';
  return text;
}

std::string found(std::string_view token) {
  return token.empty() ? "found end of input" : "found " + quote(token);
}

}  // namespace textio
