/*
 * Tests the input calls against real files in a temporary folder of their own. Each test makes the
 * folder under a random name and removes it afterwards. Names with characters beyond ASCII are
 * passed as UTF-8 bytes, the form open_input takes.
 */
#include "platform/input.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;

// A folder of its own, removed with everything in it.
class InputTest : public testing::Test {
 protected:
  InputTest()
      : folder_(fs::temp_directory_path() / ("platform_test_" + std::to_string(std::random_device()()))) {
    fs::create_directory(folder_);
  }
  ~InputTest() override { fs::remove_all(folder_); }

  // The UTF-8 name of a file that holds `bytes`.
  std::string file(const std::u8string& name, const std::string& bytes) {
    fs::path path = folder_ / name;
    // Binary mode writes the bytes unchanged, so \r\n stays two bytes on every system.
    std::ofstream(path, std::ios::binary) << bytes;
    std::u8string text = path.u8string();
    // The char8_t bytes of the path are copied as chars, giving the UTF-8 name the calls under
    // test take.
    return {text.begin(), text.end()};
  }
  std::string name_in_folder(const std::u8string& name) const {
    std::u8string text = (folder_ / name).u8string();
    return {text.begin(), text.end()};
  }

  fs::path folder_;
};

std::string read_all(int stream) {
  std::string bytes;
  // Reading three bytes at a time forces several reads, so the joining of chunks gets checked.
  char chunk[3];
  // The loop stops at the first read that gives zero bytes, which happens at the end of input and
  // also on an error.
  for (Got got; (got = read_input(stream, chunk, sizeof chunk)).bytes > 0;) bytes.append(chunk, got.bytes);
  return bytes;
}

TEST_F(InputTest, ReadsAFileOfAUtf8NameByteForByte) {
  // \r\n and a \x1a byte must come back unchanged, showing that no text mode alters the bytes
  // read.
  const std::string bytes = "12 34\r\n99\n\x1a\n";
  std::string name = file(u8"donn\u00e9es.txt", bytes);
  Opened opened = open_input(name);
  ASSERT_GE(opened.stream, 0) << opened.error;
  EXPECT_EQ(bytes, read_all(opened.stream));
  close_input(opened.stream);
}

TEST_F(InputTest, TellsTheBytesLeftOfARegularFileOnly) {
  std::string name = file(u8"a.txt", "0123456789");
  EXPECT_EQ(10u, bytes_left(name));
  Opened opened = open_input(name);
  ASSERT_GE(opened.stream, 0);
  char four[4];
  ASSERT_EQ(4u, read_input(opened.stream, four, sizeof four).bytes);
  EXPECT_EQ(6u, bytes_left(opened.stream));
  close_input(opened.stream);
  // An empty name gives the folder itself, which is not a regular file, so there is no count.
  EXPECT_EQ(std::nullopt, bytes_left(name_in_folder(u8"")));
  EXPECT_EQ(std::nullopt, bytes_left(name_in_folder(u8"missing")));
  EXPECT_TRUE(exists(name));
  EXPECT_FALSE(exists(name_in_folder(u8"missing")));
}

// A folder fails as Linux fails it, when opened or when read.
TEST_F(InputTest, FailsAMissingFileAndAFolderWithTheirErrors) {
  Opened missing = open_input(name_in_folder(u8"missing"));
  EXPECT_EQ(-1, missing.stream);
  EXPECT_EQ(ENOENT, missing.error);

  Opened folder = open_input(name_in_folder(u8""));
  int error = folder.error;
  // Whichever step refuses the folder, opening it or reading it, its error is the one compared.
  if (folder.stream >= 0) {
    char byte;
    error = read_input(folder.stream, &byte, 1).error;
    close_input(folder.stream);
  }
  EXPECT_EQ(EISDIR, error);
}

}  // namespace
}  // namespace platform
