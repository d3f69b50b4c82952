#include "textio/output.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "numeric/unset_memory.h"
#include "platform/output.h"
#include "platform/terminal.h"
#include "textio/digits.h"
#include "textio/errors.h"

namespace textio {
namespace {

class HiddenWhileWriting {
 public:
  explicit HiddenWhileWriting(StatusLine* status) : status_(status) {
    if (status_ != nullptr) status_->hide();
  }
  ~HiddenWhileWriting() {
    if (status_ != nullptr) status_->show();
  }
  HiddenWhileWriting(const HiddenWhileWriting&) = delete;
  HiddenWhileWriting& operator=(const HiddenWhileWriting&) = delete;

 private:
  StatusLine* status_;
};

}  // namespace

// A buffer for a descriptor lies on huge pages whatever its capacity: a
// quarter of a megabyte taken in fresh small pages costs a short run many
// times what one huge page costs.
Output::Output(int fd, std::size_t capacity)
    : fd_(fd),
      buffer_(std::max({capacity, min_capacity, numeric::least_on_huge_pages})),
      to_terminal_(platform::is_terminal(fd)) {
  start(capacity);
}

Output::Output(std::string& sink, std::size_t capacity)
    : sink_(&sink), buffer_(std::max(capacity, min_capacity)) {
  start(capacity);
}

Output::Output(Bytes& sink) : bytes_(&sink), buffer_(1) { keep_in_place(); }

void Output::start(std::size_t capacity) {
  base_ = pos_ = buffer_.data();
  end_ = pos_ + std::max(capacity, min_capacity);
}

// Counts the bytes written in place into the sink and makes room for more:
// a piece's answers are written once, where they wait for their turn.
void Output::keep_in_place() {
  auto added = static_cast<std::size_t>(pos_ - base_);
  bytes_->length += added;
  sent_ += added;
  while (bytes_->buffer.size() - bytes_->length < min_capacity) bytes_->buffer.grow(bytes_->length);
  base_ = pos_ = bytes_->buffer.data() + bytes_->length;
  end_ = bytes_->buffer.data() + bytes_->buffer.size();
}

// A text of a quarter of the buffer or more goes out as it is, after what
// is pending: copying it would cost more than the system call it spares.
// Bytes in memory take every text in place, growing as they must.
void Output::write(std::string_view text) {
  bool large = bytes_ == nullptr && text.size() >= static_cast<std::size_t>(end_ - buffer_.data()) / 4;
  if (large || text.size() > static_cast<std::size_t>(end_ - pos_)) flush();
  if (large || text.size() > static_cast<std::size_t>(end_ - pos_)) {
    send(text);
    return;
  }
  std::memcpy(pos_, text.data(), text.size());
  pos_ += text.size();
}

void Output::write_int(std::int64_t value) {
  if (static_cast<std::size_t>(end_ - pos_) >= integer_room) {
    pos_ = format_int(pos_, value);
    return;
  }
  char digits[integer_room];
  write({digits, static_cast<std::size_t>(format_int(digits, value) - digits)});
}

void Output::write_uint(std::uint64_t value) {
  if (static_cast<std::size_t>(end_ - pos_) >= integer_room) {
    pos_ = format_uint(pos_, value);
    return;
  }
  char digits[integer_room];
  write({digits, static_cast<std::size_t>(format_uint(digits, value) - digits)});
}

void Output::flush() {
  if (bytes_ != nullptr) return keep_in_place();
  std::string_view pending(base_, static_cast<std::size_t>(pos_ - base_));
  pos_ = base_;
  if (!pending.empty()) send(pending);
}

void Output::send(std::string_view bytes) {
  sent_ += bytes.size();
  std::size_t leave = std::min(left_out_, bytes.size());
  bytes.remove_prefix(leave);
  left_out_ -= leave;
  if (sink_ != nullptr) {
    sink_->append(bytes);
    return;
  }
  if (bytes_ != nullptr) {
    bytes_->append(bytes);
    keep_in_place();
    return;
  }
  HiddenWhileWriting hidden(status_);
  int error = platform::write_all(fd_, bytes);
  if (error == EPIPE) platform::end_as_broken_pipe();
  if (error != 0) throw SystemError{"write", error};
}

}  // namespace textio
