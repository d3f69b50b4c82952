#include "pieces/piece_run.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "testkit/run_in_memory.h"
#include "textio/errors.h"
#include "textio/input.h"
#include "textio/output.h"

namespace pieces {
namespace {

using textio::Input;
using textio::Output;

// The next word, whole: a run of bytes that are not whitespace, so that a
// control byte such as \x01 is part of one, where the cut finders take it
// for a blank. A word that begins with '!' is rejected as not `what`.
// nullopt at the end of input.
std::optional<std::string> read_word(Input& in, std::string_view what = "a word") {
  if (!in.start_token()) return std::nullopt;
  std::string_view token = in.token_prefix(std::numeric_limits<std::size_t>::max());
  if (token.front() == '!') textio::reject(in, what);
  std::string word(token);
  in.advance(token.data() + token.size());
  return word;
}

// A case a word, echoed on a line of its own.
void echo_words(Input& in, Output& out) {
  while (std::optional<std::string> word = read_word(in)) {
    out.write(*word);
    out.put('\n');
  }
}

// A case two words, on a line; a last word alone is an error.
void pair_words(Input& in, Output& out) {
  while (std::optional<std::string> first = read_word(in)) {
    std::optional<std::string> second = read_word(in);
    if (!second) textio::reject(in, "a second word");
    out.write(*first + ' ' + *second + '\n');
  }
}

// A case two lines, joined by '|'; a last line alone is an error whose
// message names its line too.
void pair_lines(Input& in, Output& out) {
  for (;;) {
    textio::Location first_line = in.location();
    std::optional<std::string_view> first = in.read_line();
    if (!first) return;
    std::string kept(*first);
    std::optional<std::string_view> second = in.read_line();
    if (!second) {
      throw textio::InputError{first_line, "no line to pair with line " + std::to_string(first_line.line)};
    }
    out.write(kept + '|' + std::string(*second) + '\n');
  }
}

// A case a word, numbered on from the cases before the input, in its
// answer and in the error that rejects it.
void number_words(Input& in, Output& out) {
  for (std::uint64_t number = in.cases_before() + 1;; ++number) {
    std::optional<std::string> word = read_word(in, "a word for case #" + std::to_string(number));
    if (!word) return;
    out.write("Case #");
    out.write_uint(number);
    out.write(": " + *word + '\n');
  }
}

// A case a word, up to the word "0", which ends the run: nothing after it
// is read.
void echo_until_zero(Input& in, Output& out) {
  while (std::optional<std::string> word = read_word(in)) {
    if (*word == "0") return;
    out.write(*word + '\n');
  }
}

std::optional<Cut> cut_after_words(std::string_view bytes, std::size_t target) {
  return cut_after_tokens(bytes, target, 1);
}

std::optional<Cut> cut_after_word_pairs(std::string_view bytes, std::size_t target) {
  return cut_after_tokens(bytes, target, 2);
}

std::optional<Cut> cut_after_line_pairs(std::string_view bytes, std::size_t target) {
  return cut_after_lines(bytes, target, 2);
}

// The cuts of echo_words, counting the words before them: number_words
// numbers its cases.
std::optional<Cut> cut_counting_words(std::string_view bytes, std::size_t target) {
  std::optional<Cut> cut = cut_after_tokens(bytes, target, 1);
  auto blank = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]) < 0x21; };
  for (std::size_t i = 0; cut && i < cut->length; ++i) {
    if (!blank(i) && (i == 0 || blank(i - 1))) ++cut->cases;
  }
  return cut;
}

struct Row {
  std::string input;
  std::int64_t error_line;  // of the error the whole run ends with, 0 for none: the row's point
};

// Whether an error ended the run, on which line, and its message.
std::string ending(const testkit::MemoryRun& run) {
  if (!run.error) return "no error";
  return "line " + std::to_string(run.error->where.line) + ": " + run.error->message;
}

// Pieces of a few bytes on every number of threads, so that every case
// boundary, error and sentinel lands at a piece's edge somewhere, the
// input arriving in small reads some of which find none ready: the bytes
// and the error are those of one loop over the whole input.
void expect_as_one_loop(Loop loop, FindCut find_cut, const Row& row) {
  testkit::MemoryRun whole = testkit::run_in_memory(loop, row.input);
  ASSERT_EQ(row.error_line, whole.error ? whole.error->where.line : 0) << testing::PrintToString(row.input);
  for (unsigned jobs : {1U, 2U, 3U, 5U}) {
    for (std::size_t piece : std::initializer_list<std::size_t>{1, 2, 3, 7}) {
      for (std::size_t stall : std::initializer_list<std::size_t>{0, 1, 3}) {
        testkit::MemoryRun pieces =
            testkit::run_in_pieces(loop, find_cut, row.input, jobs, piece, 1 + (piece + stall) % 5, stall);
        std::string where = testing::PrintToString(row.input) + ", " + std::to_string(jobs) +
                            " jobs, pieces of " + std::to_string(piece) + ", stalls " + std::to_string(stall);
        EXPECT_EQ(whole.out, pieces.out) << where;
        EXPECT_EQ(ending(whole), ending(pieces)) << where;
      }
    }
  }
}

// A case longer than longest_piece pieces of every size tried: one loop
// answers it and the rest.
const std::string long_word(2 * longest_piece * 7, 'l');

TEST(AnswerInPieces, EchoesAWordACase) {
  const Row rows[] = {
      {"a bb ccc\ndddd e\n\nf\n", 0},
      {"", 0},
      {" \n\t a", 0},
      // Rejected in a later piece: on its line of the whole input.
      {"a\nb c\nd\ne !x f\ng\n", 4},
      {"a b\n" + long_word + "\nc\n!x\n", 4},
      {"a " + long_word, 0},
  };
  for (const Row& row : rows) expect_as_one_loop(echo_words, cut_after_words, row);
}

TEST(AnswerInPieces, PairsWords) {
  const Row rows[] = {
      {"a b\nc d e f\ng h\n", 0},
      {"a b c d e", 1},
      {"a b\nc d\ne f\ng\n", 4},
      // The cuts see five words in "a\x01b c d e", the loop four: a piece
      // can end inside the loop's pair, where its loop meets an end of
      // input that one loop over the whole input does not. No cut falls
      // inside the loop's word: an odd number of the cuts' words come
      // before the \x01.
      {"a\x01"
       "b c d e\n",
       0},
      {"p q\na\x01"
       "b c\nd e\n",
       0},
  };
  for (const Row& row : rows) expect_as_one_loop(pair_words, cut_after_word_pairs, row);
}

TEST(AnswerInPieces, PairsLines) {
  const Row rows[] = {
      {"a\nb\n\n\nc c\nd\n", 0},
      {"a\nb\nc\nd", 0},
      {"a\nb\nc\nd\ne\n", 5},
      {"a\n" + long_word + "\nb\nc\nd\n", 5},
  };
  for (const Row& row : rows) expect_as_one_loop(pair_lines, cut_after_line_pairs, row);
}

// A piece's loop numbers on from the cases cut before it.
TEST(AnswerInPieces, NumbersCasesOnAcrossPieces) {
  const Row rows[] = {
      {"a b c\nd e f g\nh\n", 0},
      {"a b c d !x e\n", 1},
      {"a\nb\nc " + long_word + " d\ne\n", 0},
  };
  for (const Row& row : rows) expect_as_one_loop(number_words, cut_counting_words, row);
}

// Pieces after the sentinel may be answered too, and must leave no trace:
// not their answers, nor their errors.
TEST(AnswerInPieces, EndsTheRunAtASentinel) {
  const Row rows[] = {
      {"a b\nc 0 d\ne f !x\n", 0},
      {"0 a b c d e f g\n", 0},
      {"a b c d e f 0", 0},
      {"a\nb\n!x 0\n", 3},
  };
  for (const Row& row : rows) expect_as_one_loop(echo_until_zero, cut_after_words, row);
}

}  // namespace
}  // namespace pieces
