/*
 * Tests the quoting of errors: quote on control characters, bytes that are not UTF-8 and the
 * 40-byte cut; quote_file_name against the quoting of coreutils' diagnostics; and reject, which
 * reads integers from an Input held in memory and served in pieces of several sizes, so that the
 * quoted token and its line must come out the same however the bytes arrive.
 */
#include "textio/errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "textio/input.h"
#include "textio/numbers.h"

namespace textio {
namespace {

using namespace std::literals;

TEST(Quote, EscapesWhatATerminalWouldObeyOrCannotShow) {
  struct Row {
    std::string token;
    std::string quoted;
  };
  // Runs of 37 to 40 'a' bytes put a character of two, three or four bytes across the 40-byte
  // limit: 38 plus é takes exactly 40 bytes and is kept whole, while 39 plus é would take 41 and
  // is cut before the é.
  const std::string a37(37, 'a'), a38(38, 'a'), a39(39, 'a'), a40(40, 'a');
  std::string nuls_escaped;
  // The expected text for 41 zero bytes: each of the first 40 becomes four characters, so the cut
  // counts bytes of the token, not of its escaped form.
  for (std::size_t i = 0; i < longest_quote; ++i) nuls_escaped += R"(\x00)";
  const Row rows[] = {
      {"abc", R"("abc")"},
      {"", R"("")"},
      {"\x1b[31m", R"("\x1b[31m")"},
      {"\a\b\x1f", R"("\x07\x08\x1f")"},
      {"a\0b"s, R"("a\x00b")"},
      {"\x7f", R"("\x7f")"},
      {"\xc2\x80|\xc2\x9b|\xc2\x9f", R"("\xc2\x80|\xc2\x9b|\xc2\x9f")"},
      {"\xc2\xa0", "\"\xc2\xa0\""},
      {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", "\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\""},
      {"\xef\xbf\xbf\xf4\x8f\xbf\xbf", "\"\xef\xbf\xbf\xf4\x8f\xbf\xbf\""},
      {"\xff\xfe", R"("\xff\xfe")"},
      {"a\x80z", R"("a\x80z")"},
      {"\xc0\xaf", R"("\xc0\xaf")"},
      {"\xc1\xbf", R"("\xc1\xbf")"},
      {"\xe0\x80\xaf", R"("\xe0\x80\xaf")"},
      {"\xf0\x80\x80\xaf", R"("\xf0\x80\x80\xaf")"},
      {"\xed\xa0\x80", R"("\xed\xa0\x80")"},
      {"\xf4\x90\x80\x80", R"("\xf4\x90\x80\x80")"},
      {"\xf5\x80\x80\x80", R"("\xf5\x80\x80\x80")"},
      {"a\xe2\x82", R"("a\xe2\x82")"},
      {"\xe2\x82z", R"("\xe2\x82z")"},
      {"\xf0\x9f\x98", R"("\xf0\x9f\x98")"},
      {R"(a\b"c)", R"("a\\b\"c")"},
      // At most 40 bytes, never a character cut in half, and "..." after a
      // quote that was cut.
      {a40, "\"" + a40 + "\""},
      {a40 + "b", "\"" + a40 + "\"..."},
      {a38 + "\xc3\xa9", "\"" + a38 + "\xc3\xa9\""},
      {a39 + "\xc3\xa9", "\"" + a39 + "\"..."},
      {a38 + "\xe2\x82\xac", "\"" + a38 + "\"..."},
      {a37 + "\xf0\x9f\x98\x80", "\"" + a37 + "\"..."},
      {a39 + "\xff", "\"" + a39 + R"(\xff")"},
      {std::string(41, '\0'), '"' + nuls_escaped + "\"..."},
  };
  for (const Row& row : rows) EXPECT_EQ(row.quoted, quote(row.token)) << row.token;
}

// Each name as cat's message for a missing file of that name quotes it.
TEST(QuoteFileName, QuotesAsCoreutilsDiagnosticsDo) {
  struct Row {
    std::string name;
    std::string quoted;
  };
  const Row rows[] = {
      {"a.txt", "a.txt"},
      {"dir/x-1,2+3%_@]", "dir/x-1,2+3%_@]"},
      {"donn\u00e9es", "donn\u00e9es"},
      {"\xc2\xa0", "\xc2\xa0"},
      {"", "''"},
      {"a b.txt", "'a b.txt'"},
      {"a$b", "'a$b'"},
      {R"(a"b)", R"('a"b')"},
      {R"(a\b)", R"('a\b')"},
      {"a:b", "'a:b'"},
      {"a=b", "'a=b'"},
      {"a?b", "'a?b'"},
      {"!;&|<>()*[^`", "'!;&|<>()*[^`'"},
      // Special only at the start of a word, or alone.
      {"#x", "'#x'"},
      {"x#", "x#"},
      {"~x", "'~x'"},
      {"x~", "x~"},
      {"{", "'{'"},
      {"a{}", "a{}"},
      // Control bytes, bytes that are not UTF-8 and characters that are not
      // printable, in $'...' segments.
      {"new\nline", R"('new'$'\n''line')"},
      {"tab\there", R"('tab'$'\t''here')"},
      {"x\x1b[2Jy", R"('x'$'\033''[2Jy')"},
      {"\a\b\f\n\r\t\v", R"(''$'\a\b\f\n\r\t\v')"},
      {"a\033\033b", R"('a'$'\033\033''b')"},
      {"\x7f", R"(''$'\177')"},
      {"\xff", R"(''$'\377')"},
      {"\xc3\xa9\xff", "'\xc3\xa9'$'\\377'"},
      {"\xc2\x80", R"(''$'\302\200')"},
      {"\xed\xa0\x80", R"(''$'\355\240\200')"},
      {"\xe2\x82z", R"(''$'\342\202''z')"},
      {"\xc3\xc3\xa9", "''$'\\303''\xc3\xa9'"},
      {"\xef\xbf\xbf", R"(''$'\357\277\277')"},
      {"\xf4\x8f\xbf\xbf", R"(''$'\364\217\277\277')"},
      // A single quote: in double quotes when nothing in them would change.
      {"it's", R"("it's")"},
      {"'", R"("'")"},
      {"a'b c:d", R"("a'b c:d")"},
      {"#it's", R"("#it's")"},
      {"\xc2\xa0'", "\"\xc2\xa0'\""},
      {"it's$", R"('it'\''s$')"},
      {"it's{", R"('it'\''s{')"},
      {"'#", R"(''\''#')"},
      {"\001a'b", R"(''$'\001''a'\''b')"},
      {"\x01'", R"(''$'\001'\''')"},
      {"it's\377x", R"('it'\''s'$'\377''x')"},
      // Quoted twice, the second time from where the first ended: in a
      // $'...' segment.
      {"a'b\xff", R"('''a'\''b'$'\377')"},
      {"'\n", R"(''\'''$'\n')"},
      {"\x01it's\xff", R"('\001''it'\''s'$'\377')"},
  };
  for (const Row& row : rows) EXPECT_EQ(row.quoted, quote_file_name(row.name)) << row.name;
}

// One-byte and other small pieces split tokens, multibyte characters and CRLF pairs across reads,
// so the kept token and the line count must survive every split; the largest serves each text in
// one read.
const std::size_t chunk_sizes[] = {1, 2, 3, 5, 64, 1 << 20};

// Reads integers until one fails, and rejects that one.
InputError rejection(std::string_view text, std::size_t chunk) {
  Input in(text, chunk);
  // Every integer that parses is consumed; the loop stops at the first read whose status is not
  // ok, leaving the input at the token that failed or at its end.
  while (read_int64(in).status == NumberStatus::ok) {
  }
  try {
    reject(in, "an integer");
  } catch (const InputError& error) {
    return error;
  }
  // Reached only if reject returns, which it is declared never to do; the message then fails every
  // expectation.
  return {{0}, "no error"};
}

TEST(Reject, QuotesTheTokenOnItsLine) {
  struct Row {
    std::string text;
    std::int64_t line;
    std::string found;
  };
  const std::string a37(37, 'a'), a38(38, 'a'), x40(40, 'x');
  const Row rows[] = {
      {"", 1, "end of input"},
      {"\n", 1, "end of input"},
      {"1 2", 1, "end of input"},
      {"1\n2\n", 2, "end of input"},
      {"1\n2\n\n\n", 4, "end of input"},
      {"1\n2\n x", 3, R"("x")"},
      {"1\r\n2\r\n\tx7 8", 3, R"("x7")"},
      {"1\n2\n12abc", 3, R"("abc")"},
      {"\n\n99999999999999999999 1", 3, R"("99999999999999999999")"},
      {"\n\n\n" + x40 + "tail", 4, '"' + x40 + "\"..."},
      {"\n" + x40 + " 1", 2, '"' + x40 + '"'},
      {"\n" + x40, 2, '"' + x40 + '"'},
      {"5\n" + a37 + "\xf0\x9f\x98\x80tail", 2, '"' + a37 + "\"..."},
      {"5\n" + a38 + "\xc3\xa9tail", 2, '"' + a38 + "\xc3\xa9\"..."},
      {"5\n" + a38 + "\xc3\xa9\n", 2, '"' + a38 + "\xc3\xa9\""},
      {"\xff\n", 1, R"("\xff")"},
      {"1\n\"\\", 2, R"("\"\\")"},
  };
  for (const Row& row : rows) {
    for (std::size_t chunk : chunk_sizes) {
      InputError error = rejection(row.text, chunk);
      EXPECT_EQ(row.line, error.where.line) << row.text << " " << chunk;
      EXPECT_EQ("expected an integer, found " + row.found, error.message) << row.text << " " << chunk;
    }
  }
}

TEST(Reject, QuotesTheTokenJustRead) {
  Input in(" \n-12 x");
  ASSERT_EQ(-12, read_int64(in).value);
  try {
    reject(in, "a count");
    FAIL();
  } catch (const InputError& error) {
    EXPECT_EQ(2, error.where.line);
    EXPECT_EQ(R"(expected a count, found "-12")", error.message);
  }
}

}  // namespace
}  // namespace textio
