#include "commonseq/loop.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "commonseq/subsequence.h"
#include "textio/errors.h"
#include "threads/pool.h"

namespace commonseq {
namespace {

struct Cases {
  std::uint64_t caseno = 0;
  // A long pair shares out its work among the threads that --jobs asks for.
  SubsequenceLength length{threads::shared_pool()};
};

// Solves one pair: raises the case number and writes its case line.
void test(Cases& cases, std::string_view first, std::string_view second, textio::Output& out) {
  std::size_t length = cases.length(first, second);
  ++cases.caseno;
  out.write("Case #");
  out.write_uint(cases.caseno);
  out.write(": you can visit at most ");
  out.write_uint(length);
  out.write(" cities.\n");
  out.answered(1);
}

}  // namespace

void compare_pairs(textio::Input& in, textio::Output& out) {
  Cases cases;
  cases.caseno = in.cases_before();
  std::string first;
  for (;;) {
    // A first line that begins with '#' ends the run: its first byte
    // decides, and nothing after it is read.
    int lead = in.peek();
    if (lead == -1 || lead == '#') return;
    textio::Location first_line = in.location();
    first.assign(*in.read_line());
    std::optional<std::string_view> second = in.read_line();
    if (!second) {
      throw textio::InputError{first_line, "expected a second line to pair with line " +
                                               std::to_string(first_line.line) + ", found end of input"};
    }
    test(cases, first, *second, out);
  }
}

std::optional<pieces::Cut> find_cut(std::string_view bytes, std::size_t target) {
  return pieces::cut_after_lines(bytes, target, 2);
}

constinit const driver::Program program{
    "commonseq",
    "Print the length of the longest common subsequence of each pair of lines.",
    "Input: lines taken two at a time; a first line beginning with '#' ends the run.\n"
    "Output: 'Case #N: you can visit at most L cities.' for each pair.\n",
    compare_pairs,
    find_cut,
};

}  // namespace commonseq
