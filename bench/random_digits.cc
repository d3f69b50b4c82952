// Writes PAIRS (default 1) pairs of seeded random operands of DIGITS digits
// each, a pair a line, the first digit of each nonzero: Python takes
// minutes for the hundreds of millions of digits the largest products need.
// Usage: random_digits DIGITS SEED [PAIRS] >FILE
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// splitmix64: a fast generator whose stream depends on the seed alone.
std::uint64_t next(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

void write_operand(std::uint64_t& state, std::size_t digits, char end) {
  std::string chunk;
  for (std::size_t written = 0; written < digits;) {
    chunk.clear();
    for (; chunk.size() < (1 << 20) && written + chunk.size() < digits;) {
      std::uint64_t value = next(state);
      // Sixteen digits a draw; 2^64 / 10^16 is 1844, so the bias is
      // below one in a thousand.
      for (int i = 0; i < 16 && written + chunk.size() < digits; ++i, value /= 10)
        chunk += static_cast<char>('0' + value % 10);
    }
    if (written == 0 && chunk[0] == '0') chunk[0] = '1';
    std::fwrite(chunk.data(), 1, chunk.size(), stdout);
    written += chunk.size();
  }
  std::putchar(end);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3 && argc != 4) {
    std::fputs("usage: random_digits DIGITS SEED [PAIRS]\n", stderr);
    return 2;
  }
  std::size_t digits = std::strtoull(argv[1], nullptr, 10);
  std::uint64_t state = std::strtoull(argv[2], nullptr, 10);
  std::size_t pairs = argc == 4 ? std::strtoull(argv[3], nullptr, 10) : 1;
  for (std::size_t pair = 0; pair < pairs; ++pair) {
    write_operand(state, digits, ' ');
    write_operand(state, digits, '\n');
  }
}
