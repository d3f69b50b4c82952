#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "textio/buffer.h"
#include "textio/digits.h"
#include "textio/input.h"

namespace textio {

// A line drawn on the terminal that standard output also goes to: hidden
// while output is written, so the two never mix.
class StatusLine {
 public:
  virtual void hide() = 0;
  virtual void show() = 0;

 protected:
  ~StatusLine() = default;
};

// Buffers output and writes it to a stream, or to a string (for tests and
// fuzz targets), or writes it in place into bytes held in memory (the
// answers of a piece of the input, until their turn comes). A descriptor
// that is a terminal is written at each answer, as stdio's line buffering
// would: a person watching sees each answer as it is made. A failed write
// throws SystemError; a broken pipe ends the process the way it ends any
// Unix filter.
class Output {
 public:
  static constexpr std::size_t default_capacity = std::size_t{1} << 18;
  static constexpr std::size_t min_capacity = 64;
  // The most bytes that format_int and format_uint store.
  static constexpr std::size_t integer_room = 24;

  explicit Output(int fd, std::size_t capacity = default_capacity);
  explicit Output(std::string& sink, std::size_t capacity = default_capacity);
  // Answers kept in memory are written in place, where they are kept.
  explicit Output(Bytes& sink);

  void put(char c) {
    if (pos_ == end_) flush();
    *pos_++ = c;
  }
  void write(std::string_view text);
  // Room for `bytes` (at most min_capacity) bytes to be written in place:
  // returns where they go; wrote() takes the end of what was written.
  char* room(std::size_t bytes) {
    if (static_cast<std::size_t>(end_ - pos_) < bytes) flush();
    return pos_;
  }
  void wrote(char* end) { pos_ = end; }
  // Writes the line "A B".
  void write_pair(std::int64_t a, std::int64_t b) { wrote(format_pair(room(2 * integer_room + 2), a, b)); }
  void write_int(std::int64_t value);
  void write_uint(std::uint64_t value);
  // Writes everything pending.
  void flush();
  // All the bytes given to the output so far, written or pending.
  std::size_t written() const { return sent_ + static_cast<std::size_t>(pos_ - base_); }
  // Leaves out the next `bytes` bytes given to a descriptor or a string:
  // they were written before, by a run over the same input.
  void leave_out(std::size_t bytes) { left_out_ = bytes; }

  // Counts cases answered, and the input they took: up to where the input
  // tied to this output stands. On a terminal, writes them.
  void answered(std::uint64_t cases) {
    answered_.store(answered_.load(std::memory_order_relaxed) + cases, std::memory_order_relaxed);
    if (input_ != nullptr) {
      input_answered_.store(input_start_ + input_->consumed(), std::memory_order_relaxed);
    }
    if (to_terminal_) flush();
  }
  // Counts cases answered elsewhere, which took `input_bytes` bytes of
  // input: those of a piece, as its answers are written.
  void answered(std::uint64_t cases, std::uint64_t input_bytes) {
    input_answered_.store(input_answered_.load(std::memory_order_relaxed) + input_bytes,
                          std::memory_order_relaxed);
    answered(cases);
  }
  // The input whose answers are written from here on, which an Input tied
  // to this output gives, or nullptr: its bytes count on from those
  // answered so far.
  void answer_input(const Input* input) {
    input_ = input;
    input_start_ = input_answered_.load(std::memory_order_relaxed);
  }
  // Cases answered so far, and the bytes of input they took; may be asked
  // from another thread.
  std::uint64_t cases_answered() const { return answered_.load(std::memory_order_relaxed); }
  std::uint64_t input_answered() const { return input_answered_.load(std::memory_order_relaxed); }
  // A status line to hide while writing, or nullptr.
  void share_terminal(StatusLine* status) { status_ = status; }

 private:
  // Writing starts at the buffer's start, with room for `capacity` bytes.
  void start(std::size_t capacity);
  void send(std::string_view bytes);
  void keep_in_place();

  int fd_ = -1;
  std::string* sink_ = nullptr;
  Bytes* bytes_ = nullptr;
  Buffer buffer_;
  char* base_ = nullptr;  // where the bytes not yet sent begin
  char* pos_ = nullptr;
  char* end_ = nullptr;
  std::size_t sent_ = 0;
  std::size_t left_out_ = 0;
  bool to_terminal_ = false;
  std::atomic<std::uint64_t> answered_{0};
  std::atomic<std::uint64_t> input_answered_{0};
  const Input* input_ = nullptr;
  std::uint64_t input_start_ = 0;  // bytes answered before input_'s first
  StatusLine* status_ = nullptr;
};

}  // namespace textio
