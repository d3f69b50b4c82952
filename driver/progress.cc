#include "driver/progress.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <string_view>

namespace driver {
namespace {

using namespace std::chrono_literals;

constexpr auto first_draw = 1000ms;
constexpr auto redraw = 250ms;
// Back to the start of the line, and clear it to its end.
constexpr std::string_view erase_line = "\r\x1b[K";

// The descriptor on which a line is drawn, or -1: a signal that ends the
// run erases it first.
std::atomic<int> drawn_on{-1};
constexpr std::array<int, 3> ending_signals{SIGINT, SIGTERM, SIGPIPE};

void write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

extern "C" void erase_and_end(int signal) {
  int fd = drawn_on.load();
  if (fd >= 0) (void)!::write(fd, erase_line.data(), erase_line.size());
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// Erases the line before the signals that end a run, except those that
// whoever started us chose to ignore.
void catch_ending_signals() {
  for (int signal : ending_signals) {
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
    struct sigaction erase {};
    erase.sa_handler = erase_and_end;
    ::sigaction(signal, &erase, nullptr);
  }
}

std::string amount(double bytes) {
  constexpr std::array<const char*, 4> units{"KB", "MB", "GB", "TB"};
  char text[32];
  if (bytes < 1000) {
    std::snprintf(text, sizeof text, "%.0f B", bytes);
    return text;
  }
  std::size_t unit = 0;
  for (bytes /= 1000; bytes >= 1000 && unit + 1 < units.size(); bytes /= 1000) ++unit;
  std::snprintf(text, sizeof text, "%.1f %s", bytes, units[unit]);
  return text;
}

std::size_t terminal_width(int fd) {
  winsize size{};
  if (::ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col < 2) return 80;
  return size.ws_col;
}

}  // namespace

std::string progress_text(const char* program, std::uint64_t cases, std::uint64_t bytes,
                          std::optional<std::uint64_t> total, double bytes_per_second) {
  std::string text = std::string(program) + ": " + std::to_string(cases);
  text += cases == 1 ? " case answered (" : " cases answered (";
  text += amount(static_cast<double>(bytes));
  if (total) text += " of " + amount(static_cast<double>(*total));
  if (total && *total > 0) text += ", " + std::to_string(bytes * 100 / std::max(*total, bytes)) + "%";
  text += "), " + amount(bytes_per_second) + "/s";
  return text;
}

void RecentRate::add(double seconds, std::uint64_t bytes) {
  samples_.emplace_back(seconds, bytes);
  // The oldest sample kept is the last one at or before the window's start.
  while (samples_.size() > 1 && samples_[1].first <= seconds - window) samples_.pop_front();
}

double RecentRate::per_second() const {
  if (samples_.size() < 2) return 0;
  double seconds = samples_.back().first - samples_.front().first;
  if (seconds <= 0) return 0;
  return static_cast<double>(samples_.back().second - samples_.front().second) / seconds;
}

Progress::Progress(const char* program, const textio::Sources& sources, const textio::Output& out, int fd)
    : program_(program), out_(out), fd_(fd), total_(sources.total_size()) {
  rate_.add(0, 0);
  catch_ending_signals();
  thread_ = std::jthread([this](const std::stop_token& stop) { keep_drawing(stop); });
}

Progress::~Progress() {
  thread_.request_stop();
  thread_.join();
  std::lock_guard lock(mutex_);
  erase();
}

void Progress::hide() {
  mutex_.lock();
  erase();
}

void Progress::show() { mutex_.unlock(); }

void Progress::keep_drawing(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  auto wait = first_draw;
  while (!wake_.wait_for(lock, stop, wait, [] { return false; }) && !stop.stop_requested()) {
    draw();
    wait = redraw;
  }
}

void Progress::draw() {
  std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
  std::uint64_t bytes = out_.input_answered();
  rate_.add(elapsed.count(), bytes);
  std::string text = progress_text(program_, out_.cases_answered(), bytes, total_, rate_.per_second());
  // A line as wide as the terminal would wrap, and "\r" could not erase it.
  text.resize(std::min(text.size(), terminal_width(fd_) - 1));
  write_all(fd_, std::string(erase_line) + text);
  drawn_ = true;
  drawn_on.store(fd_);
}

void Progress::erase() {
  if (!drawn_) return;
  drawn_on.store(-1);
  write_all(fd_, erase_line);
  drawn_ = false;
}

}  // namespace driver
