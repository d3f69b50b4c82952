#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "textio/output.h"
#include "textio/sources.h"

namespace driver {

// The text of the progress line: the cases answered, the bytes of input
// they took (of how many, when that is known) and the rate.
std::string progress_text(const char* program, std::uint64_t cases, std::uint64_t bytes,
                          std::optional<std::uint64_t> total, double bytes_per_second);

// The rate of the last few seconds of a run, not of all of it: a run that
// read its input at once, or slowed down, shows how fast it goes now.
class RecentRate {
 public:
  static constexpr double window = 5;  // seconds

  // The bytes done by `seconds` into the run; the times only grow.
  void add(double seconds, std::uint64_t bytes);
  // Over the window, or since the first sample when the run is younger.
  double per_second() const;

 private:
  std::deque<std::pair<double, std::uint64_t>> samples_;
};

// A progress line on the terminal of `fd` for a run that lasts: drawn once
// it has lasted a second, redrawn four times a second, cut to the
// terminal's width, and erased when the run ends (also when a signal ends
// it), so the terminal is left as it was.
class Progress final : public textio::StatusLine {
 public:
  Progress(const char* program, const textio::Sources& sources, const textio::Output& out, int fd);
  ~Progress();
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  // Erases the line and keeps it off until show(): for output written to
  // the same terminal.
  void hide() override;
  void show() override;

 private:
  void keep_drawing(const std::stop_token& stop);
  void draw();
  void erase();

  const char* program_;
  const textio::Output& out_;
  int fd_;
  std::optional<std::uint64_t> total_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  RecentRate rate_;  // under mutex_
  std::mutex mutex_;
  std::condition_variable_any wake_;
  bool drawn_ = false;
  std::jthread thread_;
};

}  // namespace driver
