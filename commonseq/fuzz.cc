// Runs the whole read-compare-write loop over arbitrary input: it must end,
// without a crash, either normally or with an InputError. Short inputs are
// also read the simple way, line by line, and each pair is answered with the
// plain table; the two runs must write the same bytes and fail alike.
// Answered in pieces of a few bytes on three threads, it must give the
// same bytes and end alike.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "commonseq/loop.h"
#include "commonseq/plain_table.h"
#include "testkit/run_in_memory.h"

namespace {

struct Answer {
  std::string out;
  std::optional<std::int64_t> failed_line;
};

std::vector<std::string> split_lines(std::string_view input) {
  std::vector<std::string> lines;
  while (!input.empty()) {
    std::size_t newline = input.find('\n');
    std::string line(input.substr(0, newline));
    if (newline != std::string_view::npos && !line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line.substr(0, line.find('\0')));
    input.remove_prefix(newline == std::string_view::npos ? input.size() : newline + 1);
  }
  return lines;
}

Answer answer_simply(std::string_view input) {
  std::vector<std::string> lines = split_lines(input);
  Answer answer;
  for (std::size_t i = 0; i < lines.size(); i += 2) {
    if (!lines[i].empty() && lines[i][0] == '#') break;
    if (i + 1 == lines.size()) {
      answer.failed_line = static_cast<std::int64_t>(i + 1);
      break;
    }
    answer.out += "Case #" + std::to_string(i / 2 + 1) + ": you can visit at most " +
                  std::to_string(commonseq::plain_table_length(lines[i], lines[i + 1])) + " cities.\n";
  }
  return answer;
}

Answer answer(std::string_view input) {
  testkit::MemoryRun run = testkit::run_in_memory(commonseq::compare_pairs, input, 1 + input.size() % 7, 64);
  Answer answer{std::move(run.out), std::nullopt};
  if (run.error) answer.failed_line = run.error->where.line;
  return answer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  Answer fast = answer(input);
  testkit::MemoryRun run = testkit::run_in_memory(commonseq::compare_pairs, input);
  if (!testkit::same_in_pieces(commonseq::compare_pairs, commonseq::find_cut, input, run)) std::abort();
  if (size <= 1024) {
    Answer simple = answer_simply(input);
    if (fast.out != simple.out || fast.failed_line != simple.failed_line) std::abort();
  }
  return 0;
}
