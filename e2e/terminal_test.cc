#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "e2e/process.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// A shell in a terminal of its own, run by a private tmux server: what a
// person at a terminal would see is what capture() returns.
class Terminal {
 public:
  Terminal() {
    std::string pattern = std::filesystem::temp_directory_path() / "terminal.XXXXXX";
    folder_ = ::mkdtemp(pattern.data());
    tmux_ = "tmux -S '" + (folder_ / "socket").string() + "' -f /dev/null ";
    EXPECT_EQ(0, std::system((tmux_ + "new-session -d -x 200 -y 40 \"env PS1='$ ' sh\"").c_str()));
    wait_for_prompt();
  }
  ~Terminal() {
    std::system((tmux_ + "kill-server").c_str());
    std::filesystem::remove_all(folder_);
  }
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  std::filesystem::path folder() const { return folder_; }

  // Types a command line and Enter.
  void type(const std::string& line) { keys("-l '" + line + "'"), keys("Enter"); }
  void keys(const std::string& keys) { EXPECT_EQ(0, std::system((tmux_ + "send-keys " + keys).c_str())); }

  // The screen as it shows now, lines without their trailing blanks.
  std::string capture() const {
    std::string screen;
    FILE* pane = ::popen((tmux_ + "capture-pane -p").c_str(), "r");
    char chunk[4096];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, pane)) > 0;) screen.append(chunk, got);
    ::pclose(pane);
    return screen;
  }

  // Waits until the shell's prompt ends the screen. Keys typed before it
  // is shown are echoed above it, and the answers of the command they
  // make would then share the prompt's line.
  void wait_for_prompt() {
    auto deadline = std::chrono::steady_clock::now() + 20s;
    std::string screen;
    while (std::chrono::steady_clock::now() < deadline) {
      screen = capture();
      std::string shown = screen.substr(0, screen.find_last_not_of('\n') + 1);
      if (shown.substr(shown.rfind('\n') + 1) == "$") return;
      std::this_thread::sleep_for(50ms);
    }
    ADD_FAILURE() << "no prompt:\n" << screen;
  }

  // Waits until the screen shows `text`; false after the timeout. Every
  // screen seen on the way is added to `seen`.
  bool wait_for(const std::string& text, std::string& seen, std::chrono::milliseconds timeout = 20s) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
      std::string screen = capture();
      seen += screen;
      if (screen.find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }

 private:
  std::filesystem::path folder_;
  std::string tmux_;
};

const std::string progress = "digitmul: ";  // the start of the progress line

// A command that prints "done:N" when it runs: the line typed holds no
// such text, so the screen shows it only once the command has run.
std::string shows_done(int n) { return "echo done:$((" + std::to_string(n) + "+0))"; }
std::string done(int n) { return "\ndone:" + std::to_string(n) + "\n"; }

// An input that arrives slowly: one pair at once, the next after `seconds`.
std::string slow_pairs(int seconds) {
  return "(printf \"12 34\\n\"; sleep " + std::to_string(seconds) + "; printf \"5 6\\n\") | " +
         program_path("digitmul");
}

// A short pair, then a pair whose work takes many seconds on one core (far
// more in a debug or sanitized build), in under a megabyte: one read
// brings it all, so no read that comes first writes the first answer out.
std::string short_then_long_pair(const std::filesystem::path& folder) {
  std::string text = "ab\nb\n";
  std::uint32_t state = 1;
  for (int line = 0; line < 2; ++line) {
    for (int i = 0; i < 490000; ++i) {
      state = state * 1103515245 + 12345;
      text += static_cast<char>('a' + (state >> 16) % 4);
    }
    text += '\n';
  }
  std::string path = folder / "pairs.txt";
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// On a terminal each answer is written as soon as it is made, also when
// pieces are answered side by side: the first shows while the second is
// still being worked out.
TEST(Answers, ShowOnATerminalAsTheyAreMade) {
  for (const char* jobs : {"--jobs=1", "--jobs=2"}) {
    Terminal terminal;
    terminal.type(program_path("commonseq") + " -q " + jobs + " " + short_then_long_pair(terminal.folder()));
    std::string seen;
    EXPECT_TRUE(terminal.wait_for("Case #1: you can visit at most 1 cities.", seen, 60s)) << jobs << seen;
    EXPECT_EQ(std::string::npos, seen.find("Case #2")) << jobs << seen;
  }
}

TEST(Progress, IsDrawnOnALongRunAndErasedAtItsEnd) {
  Terminal terminal;
  std::string out = terminal.folder() / "out.txt";
  terminal.type(slow_pairs(4) + " > " + out + "; " + shows_done(1));
  std::string seen;
  ASSERT_TRUE(terminal.wait_for(progress + "1 case answered (", seen)) << seen;
  ASSERT_TRUE(terminal.wait_for(done(1), seen)) << seen;
  std::string screen = terminal.capture();
  EXPECT_EQ(std::string::npos, screen.find(progress)) << screen;
  std::ifstream written(out);
  EXPECT_EQ("408\n30\n", (std::ostringstream() << written.rdbuf()).str());
}

// The line counts the input answered, not the input read: the whole file
// is read at once, but only its first pair is answered for many seconds.
TEST(Progress, CountsTheInputAnsweredNotRead) {
  for (const char* jobs : {"--jobs=1", "--jobs=2"}) {
    Terminal terminal;
    terminal.type(program_path("commonseq") + " " + jobs + " " + short_then_long_pair(terminal.folder()) +
                  " > /dev/null");
    std::string seen;
    EXPECT_TRUE(terminal.wait_for("commonseq: 1 case answered (5 B of 980.0 KB, 0%), ", seen, 60s))
        << jobs << seen;
  }
}

// Output on the same terminal: the line steps aside while an answer is
// written, and the answers stand alone on their lines.
TEST(Progress, StepsAsideForOutputOnTheSameTerminal) {
  Terminal terminal;
  terminal.type(slow_pairs(3) + "; " + shows_done(1));
  std::string seen;
  ASSERT_TRUE(terminal.wait_for(progress, seen)) << seen;
  ASSERT_TRUE(terminal.wait_for(done(1), seen)) << seen;
  std::string screen = terminal.capture();
  EXPECT_NE(std::string::npos, screen.find("\n408\n30" + done(1))) << screen;
  EXPECT_EQ(std::string::npos, screen.find(progress)) << screen;
}

TEST(Progress, IsErasedWhenTheRunIsInterrupted) {
  Terminal terminal;
  terminal.type("sleep 60 | " + program_path("digitmul"));
  std::string seen;
  ASSERT_TRUE(terminal.wait_for(progress, seen)) << seen;
  terminal.keys("C-c");
  terminal.wait_for_prompt();
  terminal.type(shows_done(1));
  ASSERT_TRUE(terminal.wait_for(done(1), seen)) << seen;
  std::string screen = terminal.capture();
  EXPECT_EQ(std::string::npos, screen.find(progress)) << screen;
}

// Never with --quiet, never when standard error is not the terminal, and
// never while the input is typed on the terminal.
TEST(Progress, IsNeverDrawnWhenNotWanted) {
  Terminal terminal;
  std::string err = terminal.folder() / "err.txt";
  terminal.type(slow_pairs(3) + " --quiet; " + slow_pairs(3) + " 2> " + err + "; " + shows_done(1));
  std::string seen;
  ASSERT_TRUE(terminal.wait_for(done(1), seen)) << seen;
  EXPECT_EQ(std::string::npos, seen.find(progress)) << seen;
  EXPECT_EQ(0U, std::filesystem::file_size(err));
  terminal.wait_for_prompt();
  terminal.type(program_path("digitmul") + "; " + shows_done(2));
  terminal.type("7 8");
  ASSERT_TRUE(terminal.wait_for("\n56\n", seen)) << seen;
  std::this_thread::sleep_for(1500ms);
  terminal.keys("C-d");
  ASSERT_TRUE(terminal.wait_for(done(2), seen)) << seen;
  EXPECT_EQ(std::string::npos, seen.find(progress)) << seen;
}

}  // namespace
}  // namespace e2e
