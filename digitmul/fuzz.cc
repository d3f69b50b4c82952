// Runs the whole read-multiply-write loop over arbitrary input: it must end,
// without a crash, normally or with an InputError; and when the input holds
// only digit strings in pairs, every line must be the product: the
// digit-by-digit one while the input's budget lasts, beyond it a text that
// agrees with the product in length and residues.
// Answered in pieces of a few bytes on three threads, it must give the
// same bytes and end alike.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "digitmul/loop.h"
#include "digitmul/product_residues.h"
#include "digitmul/simple_multiply.h"
#include "testkit/run_in_memory.h"
#include "textio/characters.h"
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

// Digit pairs (the length of a times that of b) an input may spend on
// digit-by-digit products, which take a few seconds for 10^8 of them under
// the sanitizers. The budget is the input's, not each pair's, as the timeout
// is: 300 KB hold fifteen pairs of 10^4-digit operands, 10^8 pairs each.
constexpr std::uint64_t simple_budget = 100'000'000;

// Whether `out` is the output for the tokens, digit strings in pairs: a
// line for each pair, checked digit by digit while the budget lasts, the
// rest by their residues.
bool is_output_of(const std::vector<std::string_view>& tokens, std::string_view out) {
  std::uint64_t budget = simple_budget;
  for (std::size_t i = 0; i + 1 < tokens.size(); i += 2) {
    std::size_t end = out.find('\n');
    if (end == std::string_view::npos) return false;
    std::string_view a = tokens[i], b = tokens[i + 1], line = out.substr(0, end);
    out.remove_prefix(end + 1);
    std::uint64_t cost = std::uint64_t{a.size()} * b.size();
    if (a == "0" || b == "0") {
      if (line != "0") return false;
    } else if (cost <= budget) {
      budget -= cost;
      if (line != digitmul::multiply_simply(a, b)) return false;
    } else if (!digitmul::agrees_with_product(a, b, line)) {
      return false;
    }
  }
  return out.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  testkit::MemoryRun run = testkit::run_in_memory(digitmul::multiply_pairs, input, 1 + size % 7, 64);
  auto tokens = tokens_of(input);
  bool all_digits = tokens.size() % 2 == 0;
  for (auto token : tokens)
    all_digits = all_digits && !token.empty() &&
                 textio::leading_digits(token.data(), token.data() + token.size()) == token.size();
  if (all_digits && (run.error || !is_output_of(tokens, run.out))) std::abort();
  if (!testkit::same_in_pieces(digitmul::multiply_pairs, digitmul::find_cut, input, run)) std::abort();
  return 0;
}
