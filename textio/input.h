#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "textio/buffer.h"

namespace textio {

class Output;

// Reads standard input (or a block of memory) through one buffer that grows
// only when a single token or line does not fit in it. Tracks the line of the
// next unread byte. Before any read that may block, the tied output is
// flushed, so a driving program sees every answer before it must send more.
class Input {
 public:
  static constexpr std::size_t default_buffer_size = std::size_t{1} << 20;

  Input(int fd, Output* tied, std::size_t buffer_size = default_buffer_size);
  // Serves `memory` as if it came from a pipe in pieces of `chunk_size`
  // bytes; used by tests and fuzz targets.
  explicit Input(std::string_view memory, std::size_t chunk_size = default_buffer_size);

  // 1-based line of the next unread byte.
  long line() const { return line_; }
  // The line on which the input ended: the last line, not the empty one
  // that follows a final newline.
  long end_line() const;

  // Skips whitespace; false when the input has ended.
  bool skip_space();
  // The next byte, not consumed, or -1 at end of input.
  int peek() { return pos_ < end_ ? static_cast<unsigned char>(*pos_) : peek_slow(); }
  // The next non-whitespace byte, consumed, or -1 at end of input.
  int next_nonspace();
  // The run of non-whitespace bytes at the read position, whole and not
  // consumed; valid until the next call on this Input.
  std::string_view peek_token();
  // Consumes n bytes that hold no newline (a token or part of one).
  void consume(std::size_t n) { pos_ += n; }
  // Consumes n buffered bytes that hold `newlines` newlines.
  void consume_lines(std::size_t n, long newlines) {
    pos_ += n;
    line_ += newlines;
  }
  // The bytes already buffered at the read position, reading more only if
  // none are; empty at end of input.
  std::string_view buffered();
  // The next line without its newline, consumed with it; nullopt at end of
  // input. A last line without a final newline is still a line.
  std::optional<std::string_view> read_line();

 private:
  int peek_slow();
  bool fill();
  std::size_t read_more(std::size_t keep_from);

  int fd_ = -1;
  Output* tied_ = nullptr;
  std::string_view memory_;
  std::size_t chunk_size_ = 0;
  Buffer buffer_;
  char* pos_ = nullptr;
  char* end_ = nullptr;
  long line_ = 1;
  bool ended_ = false;
  bool ended_with_newline_ = false;
};

}  // namespace textio
