#include "textio/nonspace.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "numeric/cpu.h"
#include "textio/characters.h"
#include "textio/input.h"

namespace textio {
namespace {

// Bytes of every kind the kernels tell apart: each whitespace byte, cells,
// control bytes below '!' that are not whitespace, and bytes from 0x80 on,
// among them 0x8A and 0xA0, whose low bits are those of '\n' and ' '.
const std::string alphabet = std::string("*. \t\n\v\f\r!~") + '\0' + "\x01\x0e\x1f\x80\x8a\xa0\xff\x19\x2a";

// Layouts of cells: compact, a blank between, one a line, CRLF lines, runs
// of mixed whitespace, any byte at all.
std::string random_bytes(std::mt19937& random, std::size_t length, int layout) {
  std::string bytes;
  while (bytes.size() < length) {
    bytes += random() % 4 == 0 ? '*' : '.';
    switch (layout) {
      case 1:
        bytes += ' ';
        break;
      case 2:
        bytes += '\n';
        break;
      case 3:
        bytes += random() % 8 == 0 ? "\r\n" : " ";
        break;
      case 4:
        for (unsigned blanks = random() % 4; blanks > 0; --blanks) bytes += " \t\n\v\f\r"[random() % 6];
        break;
      case 5:
        bytes.back() = alphabet[random() % alphabet.size()];
        break;
      default:
        break;
    }
  }
  bytes.resize(length);
  return bytes;
}

struct Plain {
  std::size_t stop;
  std::string kept;
  std::size_t newlines;
};

// The bytes up to just after the `most`th that is not whitespace, one at a
// time.
Plain plain_pass(const std::string& bytes, std::size_t most) {
  Plain pass{0, "", 0};
  for (; pass.stop < bytes.size() && pass.kept.size() < most; ++pass.stop) {
    char c = bytes[pass.stop];
    if (!is_space(c)) pass.kept += c;
    if (c == '\n') ++pass.newlines;
  }
  return pass;
}

// Each level's gather and skip against the plain pass, on lengths around
// the blocks of 8, 32 and 64 bytes and counts that stop in every part of a
// block, short of the end, at it and past it.
TEST(Nonspace, KernelsPassAsThePlainLoopAtEveryLevel) {
  std::mt19937 random(5);
  for (numeric::CpuLevel level : numeric::runnable_cpu_levels()) {
    const NonspaceKernels& kernels = nonspace_kernels_for(level);
    for (int layout = 0; layout <= 5; ++layout) {
      for (std::size_t length = 0; length <= 300; length += 1 + length / 16) {
        const std::string bytes = random_bytes(random, length, layout);
        const char* begin = bytes.data();
        const char* end = begin + bytes.size();
        for (std::size_t most :
             {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{31}, std::size_t{32},
              std::size_t{33}, std::size_t{64}, std::size_t{65}, length / 2, length, length + 1}) {
          Plain plain = plain_pass(bytes, most);
          std::string to(most, '?');
          NonspacePass gathered = kernels.gather(begin, end, to.data(), most);
          std::string where = std::string(numeric::cpu_level_name(level)) + ", layout " +
                              std::to_string(layout) + ", " + std::to_string(length) + " bytes, most " +
                              std::to_string(most);
          ASSERT_EQ(plain.kept.size(), gathered.found) << where;
          EXPECT_EQ(plain.kept, to.substr(0, gathered.found)) << where;
          EXPECT_EQ(plain.stop, static_cast<std::size_t>(gathered.stop - begin)) << where;
          EXPECT_EQ(plain.newlines, gathered.newlines) << where;
          NonspacePass skipped = kernels.skip(begin, end, most);
          EXPECT_EQ(plain.kept.size(), skipped.found) << where;
          EXPECT_EQ(plain.stop, static_cast<std::size_t>(skipped.stop - begin)) << where;
        }
      }
    }
  }
}

// The input's reader gathers across refills of any size, counting the
// lines it passes, and gives fewer bytes only at the end of input.
TEST(Nonspace, InputReadsAcrossRefillsAtEveryLevel) {
  std::mt19937 random(9);
  const std::string text = random_bytes(random, 5000, 4) + " \n\t";
  const Plain whole = plain_pass(text, text.size());
  // The newlines before the input stands just after each count of bytes kept.
  std::vector<std::size_t> newlines_after(whole.kept.size() + 1, 0);
  for (std::size_t kept = 1; kept <= whole.kept.size(); ++kept)
    newlines_after[kept] = plain_pass(text, kept).newlines;
  for (numeric::CpuLevel level : numeric::runnable_cpu_levels()) {
    numeric::CpuLevelLimit limit(level);
    for (std::size_t chunk : {std::size_t{1}, std::size_t{3}, std::size_t{33}, std::size_t{1} << 20}) {
      for (std::size_t step : {std::size_t{1}, std::size_t{40}, std::size_t{1000}}) {
        Input in(text, chunk);
        std::string read;
        std::size_t got = 0;
        do {
          std::string to(step, '?');
          got = in.read_nonspace(to.data(), step);
          read += to.substr(0, got);
          if (got == step) {
            EXPECT_EQ(newlines_after[read.size()] + 1, static_cast<std::size_t>(in.line()));
          }
        } while (got == step);
        EXPECT_EQ(whole.kept, read) << numeric::cpu_level_name(level) << ", chunks of " << chunk;
        EXPECT_EQ(whole.newlines + 1, static_cast<std::size_t>(in.line())) << chunk;
      }
    }
  }
}

}  // namespace
}  // namespace textio
