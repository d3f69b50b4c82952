// Runs the whole read-multiply-write loop over arbitrary input: it must end,
// without a crash, normally or with an InputError; and when the input holds
// only digit strings in pairs, every line must be the digit-by-digit product.
// Answered in pieces of a few bytes on three threads, it must give the
// same bytes and end alike.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "digitmul/loop.h"
#include "digitmul/simple_multiply.h"
#include "textio/bytes.h"
#include "textio/run_in_memory.h"
#include "textio/scan.h"

namespace {

std::vector<std::string_view> tokens_of(std::string_view input) {
  std::vector<std::string_view> tokens;
  std::size_t i = 0;
  while (i < input.size()) {
    if (textio::is_space(input[i])) {
      ++i;
      continue;
    }
    std::size_t start = i;
    while (i < input.size() && !textio::is_space(input[i])) ++i;
    tokens.push_back(input.substr(start, i - start));
  }
  return tokens;
}

// The expected output when every token is a digit string and they pair up.
std::string expected_output(const std::vector<std::string_view>& tokens) {
  std::string text;
  for (std::size_t i = 0; i + 1 < tokens.size(); i += 2) {
    bool zero = tokens[i] == "0" || tokens[i + 1] == "0";
    text += zero ? "0" : digitmul::multiply_simply(tokens[i], tokens[i + 1]);
    text += '\n';
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  textio::MemoryRun run = textio::run_in_memory(digitmul::multiply_pairs, input, 1 + size % 7, 64);
  auto tokens = tokens_of(input);
  bool all_digits = tokens.size() % 2 == 0;
  for (auto token : tokens)
    all_digits = all_digits && !token.empty() &&
                 textio::leading_digits(token.data(), token.data() + token.size()) == token.size();
  if (all_digits && (run.error || run.out != expected_output(tokens))) std::abort();
  if (!textio::same_in_pieces(digitmul::multiply_pairs, digitmul::find_cut, input, run)) std::abort();
  return 0;
}
