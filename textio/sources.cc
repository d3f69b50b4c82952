#include "textio/sources.h"

#include <algorithm>
#include <cstring>

#include "platform/input.h"
#include "textio/errors.h"

namespace textio {
namespace {

using platform::Readiness;
using platform::readiness;

bool is_standard_input(const std::string& name) { return name == Sources::standard_input; }

// The bytes left to read of a regular file, else nullopt.
std::optional<std::uint64_t> bytes_left(const std::string& name) {
  return is_standard_input(name) ? platform::bytes_left(platform::standard_input)
                                 : platform::bytes_left(name);
}

// Whether opening a named input that is not a regular file may wait: a
// named pipe waits for a writer, and a terminal or device for its bytes.
// One that cannot be opened fails at once, which ends the stream.
bool may_wait_to_open(const std::string& name) { return platform::exists(name); }

}  // namespace

Sources::Sources(std::vector<std::string> names) : names_(std::move(names)) {
  if (names_.empty()) names_.emplace_back(standard_input);
}

Sources::Sources(std::string_view memory, std::size_t chunk_size, std::size_t stall_every)
    : names_{standard_input},
      memory_(memory),
      chunk_size_(std::max<std::size_t>(chunk_size, 1)),
      stall_every_(stall_every) {}

Sources::~Sources() {
  if (fd_ > platform::standard_input) platform::close_input(fd_);
}

std::size_t Sources::read(char* at, std::size_t room) {
  if (memory_) {
    std::size_t got = std::min({room, chunk_size_, memory_->size()});
    std::memcpy(at, memory_->data(), got);
    memory_->remove_prefix(got);
    return got;
  }
  for (;;) {
    if (fd_ < 0 && !open_next()) return 0;
    std::size_t got = read_current(at, room);
    file_left_ -= std::min<std::uint64_t>(got, file_left_);
    if (got > 0) return got;
    if (failure_) return 0;
    if (fd_ > platform::standard_input) platform::close_input(fd_);
    fd_ = -1;
  }
}

bool Sources::would_block() {
  if (memory_) return stall_every_ > 0 && ++stall_calls_ % stall_every_ == 0;
  if (fd_ >= 0) {
    if (regular_file_ && file_left_ > 0) return false;
    if (!regular_file_) {
      Readiness current = readiness(fd_);
      if (current != Readiness::ended) return current == Readiness::waits;
    }
  }
  if (failure_) return false;
  // The next read goes on to the inputs after this one: past those that
  // are empty at once, but it may wait to open a named pipe or for
  // standard input.
  for (std::size_t next = next_; next < names_.size(); ++next) {
    const std::string& name = names_[next];
    if (std::optional<std::uint64_t> left = bytes_left(name)) {
      if (*left > 0) return false;
      continue;
    }
    if (!is_standard_input(name)) return may_wait_to_open(name);
    Readiness input = readiness(platform::standard_input);
    if (input != Readiness::ended) return input == Readiness::waits;
  }
  return false;
}

bool Sources::open_next() {
  if (failure_ || next_ == names_.size()) return false;
  current_ = next_++;
  const std::string& name = names_[current_];
  platform::Opened opened =
      is_standard_input(name) ? platform::Opened{platform::standard_input, 0} : platform::open_input(name);
  fd_ = opened.stream;
  if (fd_ < 0) {
    failure_ = SourceFailure{name, opened.error};
    return false;
  }
  std::optional<std::uint64_t> left = platform::bytes_left(fd_);
  regular_file_ = left.has_value();
  file_left_ = left.value_or(0);
  return true;
}

std::size_t Sources::read_current(char* at, std::size_t room) {
  platform::Got got = platform::read_input(fd_, at, room);
  if (got.error == 0) return got.bytes;
  if (fd_ == platform::standard_input) throw SystemError{"read", got.error};
  failure_ = SourceFailure{names_[current_], got.error};
  return 0;
}

std::optional<std::uint64_t> Sources::total_size() const {
  std::uint64_t total = 0;
  for (const std::string& name : names_) {
    std::optional<std::uint64_t> left = bytes_left(name);
    if (!left) return std::nullopt;
    total += *left;
  }
  return total;
}

bool Sources::reads_standard_input() const {
  for (const std::string& name : names_) {
    if (is_standard_input(name)) return true;
  }
  return false;
}

}  // namespace textio
