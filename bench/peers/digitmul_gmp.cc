// The same products through GMP: decimal text to binary, multiply, back to
// decimal text, padded with zeros to the width digitmul prints.
#include <gmp.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// Reads all of stdin into one buffer and splits it in place into tokens at spaces, tabs, newlines
// and carriage returns.
int main() {
  std::vector<char> input;
  char chunk[1 << 16];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, stdin)) > 0;) {
    input.insert(input.end(), chunk, chunk + got);
  }
  // The trailing space makes the loop below end the last token with a zero byte, as it does every
  // other token.
  input.push_back(' ');
  std::vector<char*> tokens;
  for (std::size_t i = 0; i < input.size(); ++i) {
    if (input[i] == ' ' || input[i] == '\n' || input[i] == '\t' || input[i] == '\r') {
      input[i] = '\0';
    } else if (i == 0 || input[i - 1] == '\0') {
      tokens.push_back(&input[i]);
    }
  }
  mpz_t a, b, product;
  mpz_inits(a, b, product, nullptr);
  std::string text;
  for (std::size_t i = 0; i + 1 < tokens.size(); i += 2) {
    std::size_t la = std::strlen(tokens[i]), lb = std::strlen(tokens[i + 1]);
    // A zero operand prints a bare 0, not one padded to the width.
    if (std::strcmp(tokens[i], "0") == 0 || std::strcmp(tokens[i + 1], "0") == 0) {
      std::fputs("0\n", stdout);
      continue;
    }
    mpz_set_str(a, tokens[i], 10);
    mpz_set_str(b, tokens[i + 1], 10);
    mpz_mul(product, a, b);
    // mpz_sizeinbase may overshoot by one digit, and the two extra bytes hold a sign and the
    // terminator, so strlen gives the true count.
    text.resize(mpz_sizeinbase(product, 10) + 2);
    mpz_get_str(text.data(), 10, product);
    std::size_t digits = std::strlen(text.c_str());
    // Pads to la + lb - 1 digits: 05 times 03 is 15, printed as 015.
    for (std::size_t pad = digits; pad < la + lb - 1; ++pad) std::putchar('0');
    std::fwrite(text.data(), 1, digits, stdout);
    std::putchar('\n');
  }
  mpz_clears(a, b, product, nullptr);
}
