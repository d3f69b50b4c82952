#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "textio/buffer.h"
#include "textio/characters.h"
#include "textio/errors.h"

namespace textio {

class Output;
class Sources;

// Bytes of the input held in memory, from one input file.
struct Segment {
  std::string_view bytes;
  std::size_t source = 0;
  // Whether the file begins with these bytes: its lines count from 1 there.
  bool begins_source = false;
};

// A stretch of the input held in memory: its segments in order, where its
// first byte stands, and how many cases came before it.
struct HeldInput {
  std::vector<Segment> segments;
  Location start;
  std::uint64_t cases_before = 0;
};

// Answers that a loop has worked out but not yet given to its output, such
// as those being worked out on other threads: an Input tied to them has
// them written to the output before any read that may wait.
class PendingAnswers {
 public:
  virtual void write_pending() = 0;

 protected:
  ~PendingAnswers() = default;
};

// Reads the program's inputs (or a block of memory) through one buffer that
// grows only when the token being read does not fit in it. Tracks the line
// of the next unread byte, counted within the input it belongs to. Before
// any read that may block, the tied output is flushed, so a driving program
// sees every answer before it must send more; and the tied output counts,
// at each answer, the bytes consumed so far as answered.
//
// The readers (numbers.h, real_text.h, token_bytes.h and read_line below)
// work on the buffered bytes through the cursor below; they are the only
// code that looks at input bytes.
class Input {
 public:
  static constexpr std::size_t default_buffer_size = std::size_t{1} << 20;

  Input(Sources& sources, Output* tied, std::size_t buffer_size = default_buffer_size);
  // Serves `memory` as if it came from a pipe in pieces of `chunk_size`
  // bytes; used by tests and fuzz targets.
  explicit Input(std::string_view memory, std::size_t chunk_size = default_buffer_size);
  // Serves the held bytes in reads of `chunk_size` bytes, then those of
  // `more`, if any.
  Input(const HeldInput& held, Output* tied, Sources* more, std::size_t chunk_size = default_buffer_size);
  // Goes on from held bytes of one segment, the first bytes of `read`, then
  // reads `more`, copying nothing.
  Input(const HeldInput& held, Buffer read, Output* tied, Sources& more);
  ~Input();
  // The tied output keeps its address.
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // How many cases came before the first one of this input, when it is a
  // stretch of a longer one: the number of the first case is one more.
  std::uint64_t cases_before() const { return cases_before_; }
  // Has `pending` (nullptr for none) write its answers before every read
  // that may wait, before the tied output is flushed.
  void tie_pending(PendingAnswers* pending) { pending_ = pending; }

  // Whether a read has met the end of the input.
  bool reached_end() const { return ended_; }
  // What the tied output had been given when a read first met the end of
  // the input: all that was answered without knowing what follows.
  std::size_t output_before_end() const { return output_before_end_; }

  // The bytes the buffer has room for: it grows only for a token or line
  // that does not fit.
  std::size_t buffer_size() const { return buffer_.size(); }

  // The bytes consumed so far.
  std::uint64_t consumed() const { return brought_ - static_cast<std::uint64_t>(end_ - pos_); }

  // 1-based line of the next unread byte.
  std::int64_t line() const { return line_; }
  Location location() const { return {line_, source_}; }
  // Where the input ended: on its last line, not the empty one that follows
  // a final newline.
  Location end_location() const;

  // Skips whitespace; false when the input has ended.
  bool skip_space() {
    for (; pos_ < end_; ++pos_) {
      if (!is_space(*pos_)) return true;
      if (*pos_ == '\n') ++line_;
    }
    return skip_space_slow();
  }
  // The next byte, not consumed, or -1 at end of input.
  int peek() { return pos_ < end_ ? static_cast<unsigned char>(*pos_) : peek_slow(); }

  // The text of the next line, consumed with its newline; nullopt at end
  // of input. The text is what C's string functions see of the line: its
  // bytes up to the first zero byte, without the newline, and without a
  // carriage return just before the newline. Bytes after a zero byte are
  // skipped without being kept, however long the line. A last line without
  // a final newline is still a line. Valid until the next read.
  std::optional<std::string_view> read_line();
  // The next run of non-whitespace bytes after whitespace, at most `most`
  // of them, from those already buffered (more are read only when none
  // are); empty at end of input.
  std::string_view read_run(std::size_t most);
  // Copies to `to` the next `most` bytes that are not whitespace, skipping
  // the whitespace before and between them, and reading more input as
  // needed: the input then stands just after the last. Fewer only at end of
  // input; returns how many.
  std::size_t read_nonspace(char* to, std::size_t most);

  // The cursor of the readers: the unread bytes buffered are
  // [cursor(), limit()).
  const char* cursor() const { return pos_; }
  const char* limit() const { return end_; }
  // Consumes the bytes up to `to`, which hold `newlines` newlines.
  void advance(const char* to, std::int64_t newlines = 0) {
    pos_ = to;
    line_ += newlines;
  }
  // Reads more input behind the buffered bytes, keeping every unread byte
  // and the current token; cursor() and limit() may move. False at end of
  // input.
  bool read_more() { return fill(); }

  // Skips whitespace and starts the next token at the cursor; false, with
  // no token, at end of input. The token that a reader is reading or has
  // just read is kept in the buffer until the next one starts, so that an
  // error can quote it.
  bool start_token() {
    token_ = nullptr;  // the last token need not be kept while whitespace is skipped
    bool found = skip_space();
    token_ = found ? pos_ : nullptr;
    token_location_ = location();
    return found;
  }
  // Forgets the token: bytes before the cursor need not be kept.
  void drop_token() { token_ = nullptr; }
  // The first bytes of the current token, up to `most` bytes or the first
  // whitespace, reading more input only for that; empty at end of input.
  std::string_view token_prefix(std::size_t most);
  // Where the current token began.
  Location token_location() const { return token_ != nullptr ? token_location_ : location(); }
  // The bytes of the current token consumed so far: those of a number just
  // read, as they were typed.
  std::string_view token_read() const {
    return token_ != nullptr ? std::string_view(token_, static_cast<std::size_t>(pos_ - token_))
                             : std::string_view();
  }

  // Keeps the buffered bytes from `from` on, read already, in the buffer
  // until release(), so that a token read before the next one needs no
  // copy of its own; they may move as more is read, to held().
  void hold(const char* from) { held_ = from; }
  const char* held() const { return held_; }
  void release() { held_ = nullptr; }

 private:
  bool skip_space_slow();
  int peek_slow();
  bool fill();
  std::size_t read_into(char* at, std::size_t room);

  bool more_to_read();
  bool meet_end();
  std::size_t read_segment(char* at, std::size_t room);
  void begin_source(Location start);

  Sources* sources_ = nullptr;
  Output* tied_ = nullptr;
  PendingAnswers* pending_ = nullptr;
  std::vector<Segment> segments_;
  std::size_t segment_ = 0;  // the segment being served
  std::size_t chunk_size_ = 0;
  std::uint64_t cases_before_ = 0;
  std::size_t output_before_end_ = 0;
  Buffer buffer_;
  std::uint64_t brought_ = 0;  // bytes that came into the buffer or were served in place
  const char* pos_ = nullptr;
  const char* end_ = nullptr;
  const char* token_ = nullptr;
  const char* held_ = nullptr;
  Location token_location_;
  std::int64_t line_ = 1;
  std::size_t source_ = 0;
  bool ended_ = false;
  bool ended_with_newline_ = false;
};

}  // namespace textio
