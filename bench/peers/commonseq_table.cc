// The plain length table, two rows at a time, for lines of any length: the
// same case lines as commonseq, for comparison. Reads with getline.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The next line's text: up to the first zero byte, without the newline and
// a carriage return before it. False at end of input.
bool read_text(std::string& text) {
  static char* buffer = nullptr;
  static std::size_t capacity = 0;
  ssize_t got = getline(&buffer, &capacity, stdin);
  if (got < 0) return false;
  auto length = static_cast<std::size_t>(got);
  if (length > 0 && buffer[length - 1] == '\n') {
    --length;
    if (length > 0 && buffer[length - 1] == '\r') --length;
  }
  text.assign(buffer, strnlen(buffer, length));
  return true;
}

int length_of_common_subsequence(const std::string& a, const std::string& b) {
  std::vector<int> above(b.size() + 1, 0), row(b.size() + 1, 0);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      row[j] = a[i - 1] == b[j - 1] ? above[j - 1] + 1 : std::max(above[j], row[j - 1]);
    }
    std::swap(above, row);
  }
  return above[b.size()];
}

}  // namespace

int main() {
  std::string first, second;
  long caseno = 0;
  while (read_text(first) && !(first.size() > 0 && first[0] == '#') && read_text(second)) {
    printf("Case #%ld: you can visit at most %d cities.\n", ++caseno,
           length_of_common_subsequence(first, second));
  }
  return 0;
}
