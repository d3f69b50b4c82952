#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace textio {

// A file that could not be opened or read: reported as "PROGRAM: FILE: REASON".
struct SourceFailure {
  std::string name;
  int error;
};

// The inputs a program reads, in order, as one stream, as `cat` would give
// them: standard input ("-") and files, each opened only once the one
// before it has ended, so that a missing file is met after the answers of
// the input before it.
class Sources {
 public:
  static constexpr const char* standard_input = "-";

  // No names: standard input alone.
  explicit Sources(std::vector<std::string> names);
  // Serves `memory` as standard input in reads of at most `chunk_size`
  // bytes, with every `stall_every`th call of would_block() (none when 0)
  // saying that the next read would wait: for tests and fuzz targets.
  Sources(std::string_view memory, std::size_t chunk_size, std::size_t stall_every = 0);
  ~Sources();
  Sources(const Sources&) = delete;
  Sources& operator=(const Sources&) = delete;

  // Reads up to `room` bytes into `at` from the input being read, going on
  // to the next ones as each ends; 0 at the end of the last. A file that
  // cannot be opened or read ends the stream there, as if it ended, and
  // failure() tells which; standard input failing throws SystemError. A
  // descriptor left non-blocking is waited on.
  std::size_t read(char* at, std::size_t room);

  // Whether the next read may wait for input that has not arrived: in the
  // input being read, or, once that has ended, in opening or reading the
  // next one that is not an empty regular file.
  bool would_block();

  // The input that the last bytes read came from, as an index into names().
  std::size_t current() const { return current_; }
  const std::vector<std::string>& names() const { return names_; }
  const std::optional<SourceFailure>& failure() const { return failure_; }
  // The bytes left to read when every input is a regular file, else nullopt.
  std::optional<std::uint64_t> total_size() const;
  bool reads_standard_input() const;

 private:
  bool open_next();
  std::size_t read_current(char* at, std::size_t room);

  std::vector<std::string> names_;
  std::size_t next_ = 0;
  std::size_t current_ = 0;
  int fd_ = -1;
  bool regular_file_ = false;  // never waited for
  // Bytes of the regular file that were there when it was opened and are
  // not read yet: at 0 the next read goes on to the next input.
  std::uint64_t file_left_ = 0;
  std::optional<SourceFailure> failure_;
  std::optional<std::string_view> memory_;
  std::size_t chunk_size_ = 0;
  std::size_t stall_every_ = 0;
  std::size_t stall_calls_ = 0;
};

}  // namespace textio
