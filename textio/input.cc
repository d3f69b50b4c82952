#include "textio/input.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "textio/bytes.h"
#include "textio/errors.h"
#include "textio/output.h"

namespace textio {

Input::Input(int fd, Output* tied, std::size_t buffer_size)
    : fd_(fd), tied_(tied), buffer_(std::max<std::size_t>(buffer_size, 1)) {
  pos_ = end_ = buffer_.data();
}

Input::Input(std::string_view memory, std::size_t chunk_size)
    : memory_(memory),
      chunk_size_(std::max<std::size_t>(chunk_size, 1)),
      buffer_(std::clamp<std::size_t>(memory.size(), 1, default_buffer_size)) {
  pos_ = end_ = buffer_.data();
}

long Input::end_line() const { return ended_with_newline_ && line_ > 1 ? line_ - 1 : line_; }

bool Input::skip_space() {
  for (;;) {
    for (; pos_ < end_; ++pos_) {
      if (!is_space(*pos_)) return true;
      if (*pos_ == '\n') ++line_;
    }
    if (!fill()) return false;
  }
}

int Input::next_nonspace() {
  if (!skip_space()) return -1;
  return static_cast<unsigned char>(*pos_++);
}

int Input::peek_slow() { return fill() ? static_cast<unsigned char>(*pos_) : -1; }

std::string_view Input::peek_token() {
  std::size_t length = 0;
  for (;;) {
    while (pos_ + length < end_ && !is_space(pos_[length])) ++length;
    if (pos_ + length < end_ || !fill()) return {pos_, length};
  }
}

std::string_view Input::buffered() {
  if (pos_ == end_ && !fill()) return {};
  return {pos_, static_cast<std::size_t>(end_ - pos_)};
}

std::optional<std::string_view> Input::read_line() {
  std::size_t scanned = 0;
  for (;;) {
    char* from = pos_ + scanned;
    if (auto* newline = static_cast<char*>(std::memchr(from, '\n', static_cast<std::size_t>(end_ - from)))) {
      std::string_view text(pos_, static_cast<std::size_t>(newline - pos_));
      pos_ = newline + 1;
      ++line_;
      return text;
    }
    scanned = static_cast<std::size_t>(end_ - pos_);
    if (!fill()) {
      if (scanned == 0) return std::nullopt;
      std::string_view text(pos_, scanned);
      pos_ = end_;
      return text;
    }
  }
}

// Reads more bytes behind the unread ones, moving those to the front and
// growing the buffer only when they fill it. False at end of input.
bool Input::fill() {
  if (ended_) return false;
  auto kept = static_cast<std::size_t>(end_ - pos_);
  if (pos_ != buffer_.data()) std::memmove(buffer_.data(), pos_, kept);
  if (kept == buffer_.size()) buffer_.grow(kept);
  pos_ = buffer_.data();
  end_ = pos_ + kept;
  std::size_t got = read_more(kept);
  if (got == 0) {
    ended_ = true;
    return false;
  }
  end_ += got;
  ended_with_newline_ = end_[-1] == '\n';
  return true;
}

std::size_t Input::read_more(std::size_t kept) {
  std::size_t room = buffer_.size() - kept;
  if (fd_ < 0) {
    std::size_t got = std::min({room, chunk_size_, memory_.size()});
    std::memcpy(end_, memory_.data(), got);
    memory_.remove_prefix(got);
    return got;
  }
  if (tied_ != nullptr) tied_->flush();
  for (;;) {
    ssize_t got = ::read(fd_, end_, room);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) throw SystemError{"read", errno};
  }
}

}  // namespace textio
