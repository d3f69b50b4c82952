#include "gridhint/loop.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "gridhint/cuts.h"
#include "gridhint/simple_count.h"
#include "numeric/cpu.h"
#include "testkit/run_in_memory.h"

namespace gridhint {
namespace {

testkit::MemoryRun annotate_text(std::string_view input, std::size_t chunk = 1 << 20) {
  return testkit::run_in_memory(annotate_fields, input, chunk);
}

TEST(AnnotateFields, StreamsAFieldMuchWiderAndTallerThanAWindow) {
  std::mt19937 random(3);
  std::vector<std::string> field(300, std::string(257, '.'));
  std::string input = "300 257\n";
  for (auto& row : field) {
    for (char& cell : row) cell = random() % 5 == 0 ? '*' : '.';
    input += row + "\n";
  }
  std::string expected = "Field #1:\n";
  for (const auto& row : count_simply(field)) expected += row + "\n";
  for (std::size_t chunk : {1U, 100U, 1U << 20})
    EXPECT_EQ(expected, annotate_text(input + "0 0\n", chunk).out) << chunk;
}

TEST(AnnotateFields, NamesTheFieldThatEndsEarly) {
  testkit::MemoryRun run = annotate_text("1 1\n*\n2 3\n*.\n.\n");
  EXPECT_EQ("Field #1:\n*\n\nField #2:\n", run.out);
  ASSERT_TRUE(run.error);
  EXPECT_EQ(5, run.error->where.line);
  EXPECT_EQ("expected cell 4 of field #2 (6 in all), found end of input", run.error->message);
}

// Fields whose cells are apart by whitespace of every kind, or one a line,
// answer as the same fields written compactly, at every CPU level, read in
// small and large chunks and in pieces; cut short, they end alike on the
// same line. Rows of 1 to 70 cells make cells and rows end at every place
// within a block of bytes; the last field spans many pieces.
TEST(AnnotateFields, AnswersEveryLayoutAsTheCompactOne) {
  std::mt19937 random(17);
  std::vector<std::vector<std::string>> fields;
  for (std::size_t columns = 1; columns <= 70; columns += 3)
    fields.emplace_back(1 + random() % 4, std::string(columns, '.'));
  fields.emplace_back(40, std::string(2000, '.'));
  for (auto& field : fields) {
    for (auto& row : field) {
      for (char& cell : row) cell = random() % 4 == 0 ? '*' : '.';
    }
  }
  // What goes after each cell but the last of a row, and after each row.
  struct Layout {
    const char* name;
    const char* between;
    const char* row_end;
  };
  const Layout layouts[] = {
      {"blanks", " ", "\n"},  {"one a line", "\n", "\n"},      {"CRLF", " ", "\r\n"},
      {"tabs", "\t", "\t\n"}, {"mixed", " \v\f ", "\r\n\n\t"}, {"all in one line", "  ", " "},
  };
  auto text_of = [&](const char* between, const char* row_end) {
    std::string text;
    for (const auto& field : fields) {
      text += std::to_string(field.size()) + " " + std::to_string(field[0].size()) + row_end;
      for (const auto& row : field) {
        for (std::size_t c = 0; c < row.size(); ++c) {
          text += row[c];
          text += c + 1 < row.size() ? between : row_end;
        }
      }
    }
    return text;
  };
  std::string expected;
  for (std::size_t f = 0; f < fields.size(); ++f) {
    expected += (f > 0 ? "\nField #" : "Field #") + std::to_string(f + 1) + ":\n";
    for (const auto& row : count_simply(fields[f])) expected += row + "\n";
  }
  const std::string compact = text_of("", "\n");
  for (numeric::CpuLevel level : numeric::runnable_cpu_levels()) {
    numeric::CpuLevelLimit limit(level);
    const char* level_name = numeric::cpu_level_name(level);
    EXPECT_EQ(expected, annotate_text(compact + "0 0\n").out) << level_name;
    for (const Layout& layout : layouts) {
      const std::string text = text_of(layout.between, layout.row_end);
      for (std::size_t chunk : {std::size_t{1}, std::size_t{61}, std::size_t{1} << 20}) {
        EXPECT_EQ(expected, annotate_text(text + "0 0\n", chunk).out) << level_name << ", " << layout.name;
      }
      testkit::MemoryRun whole = annotate_text(text + "0 0\n");
      for (unsigned jobs : {2U, 3U}) {
        EXPECT_TRUE(testkit::same_outcome(
            whole, testkit::run_in_pieces(annotate_fields, find_cut, text + "0 0\n", jobs, 4096, 1000, 3)))
            << level_name << ", " << layout.name << ", " << jobs << " jobs";
      }
      // Cut short by one cell, the last field names that cell, on the line
      // where the input ends.
      std::string short_text = text.substr(0, text.find_last_of("*."));
      testkit::MemoryRun cut_short = annotate_text(short_text);
      ASSERT_TRUE(cut_short.error) << layout.name;
      EXPECT_EQ(expected.substr(0, cut_short.out.size()), cut_short.out) << layout.name;
      EXPECT_EQ("expected cell 80000 of field #" + std::to_string(fields.size()) +
                    " (80000 in all), found end of input",
                cut_short.error->message)
          << level_name << ", " << layout.name;
      EXPECT_EQ(1 + std::count(short_text.begin(), short_text.end(), '\n') - (short_text.back() == '\n'),
                cut_short.error->where.line)
          << level_name << ", " << layout.name;
    }
  }
}

}  // namespace
}  // namespace gridhint
