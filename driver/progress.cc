/*
 * Draws and erases a terminal progress line from a background thread. The constructor records a
 * first rate sample and starts keep_drawing, which holds mutex_ except while waiting, draws after
 * a second and then every quarter second. hide takes mutex_ and erases the line, and show releases
 * it, so output written between them never mixes with a draw. progress_text and amount format the
 * counts, and RecentRate keeps the recent (time, bytes) samples the rate comes from.
 */
#include "driver/progress.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "platform/interrupt.h"
#include "platform/output.h"
#include "platform/terminal.h"

namespace driver {
namespace {

using namespace std::chrono_literals;

constexpr auto first_draw = 1000ms;
constexpr auto redraw = 250ms;
// Back to the start of the line, and clear it to its end.
constexpr std::string_view erase_line = "\r\x1b[K";

// Decimal units, dividing by 1000 until the number is under 1000 or the unit is TB. 1234567 gives
// 1234.567, then 1.234567, shown as "1.2 MB"; beyond TB the number only grows.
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

}  // namespace

std::string progress_text(const char* program, std::uint64_t cases, std::uint64_t bytes,
                          std::optional<std::uint64_t> total, double bytes_per_second) {
  std::string text = std::string(program) + ": " + std::to_string(cases);
  text += cases == 1 ? " case answered (" : " cases answered (";
  text += amount(static_cast<double>(bytes));
  if (total) text += " of " + amount(static_cast<double>(*total));
  // max(total, bytes) caps the percent at 100 for a file that grew while it was read, so 5000 of
  // 1000 shows 100%. A zero total prints no percent, which avoids dividing by zero.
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
  // Fewer than two samples, or samples with no time between them, give a rate of 0.
  if (samples_.size() < 2) return 0;
  double seconds = samples_.back().first - samples_.front().first;
  if (seconds <= 0) return 0;
  return static_cast<double>(samples_.back().second - samples_.front().second) / seconds;
}

Progress::Progress(const char* program, const textio::Sources& sources, const textio::Output& out, int fd)
    : program_(program), out_(out), fd_(fd), total_(sources.total_size()) {
  // The zero sample lets the first draw show the rate since the start.
  rate_.add(0, 0);
  // An interrupt that ends the run erases a line drawn first.
  platform::catch_interrupts(erase_line);
  thread_ = std::jthread([this](const std::stop_token& stop) { keep_drawing(stop); });
}

// Stopping and joining the thread first means no draw can follow the last erase.
Progress::~Progress() {
  thread_.request_stop();
  thread_.join();
  std::lock_guard lock(mutex_);
  erase();
}

void Progress::hide() {
  // mutex_ stays locked until show, which blocks the drawing thread. std::mutex must be unlocked
  // by the thread that locked it, so hide and show must be called on the same thread.
  mutex_.lock();
  erase();
}

void Progress::show() { mutex_.unlock(); }

void Progress::keep_drawing(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  auto wait = first_draw;
  // The predicate never holds, so the wait ends only by timeout or by a stop request. It releases
  // mutex_ while waiting, which lets hide take it between draws.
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
  text.resize(std::min(text.size(), platform::terminal_width(fd_) - 1));
  platform::write_all(fd_, std::string(erase_line) + text);
  drawn_ = true;
  // Arms the erase-on-interrupt only once a line is on the terminal; erase disarms it with -1.
  platform::interrupt_writes_to(fd_);
}

void Progress::erase() {
  // With no line drawn nothing is written, so a run shorter than a second never touches the
  // terminal.
  if (!drawn_) return;
  platform::interrupt_writes_to(-1);
  platform::write_all(fd_, erase_line);
  drawn_ = false;
}

}  // namespace driver
