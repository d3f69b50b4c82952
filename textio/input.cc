#include "textio/input.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "numeric/cpu.h"
#include "platform/bytes.h"
#include "textio/errors.h"
#include "textio/nonspace.h"
#include "textio/output.h"
#include "textio/scan.h"
#include "textio/sources.h"

namespace textio {

Input::Input(Sources& sources, Output* tied, std::size_t buffer_size)
    : sources_(&sources), tied_(tied), buffer_(std::max<std::size_t>(buffer_size, 1)) {
  pos_ = end_ = buffer_.data();
  if (tied_ != nullptr) tied_->answer_input(this);
}

Input::Input(std::string_view memory, std::size_t chunk_size)
    : segments_{Segment{memory, 0, true}},
      chunk_size_(std::max<std::size_t>(chunk_size, 1)),
      buffer_(std::clamp<std::size_t>(memory.size(), 1, default_buffer_size)) {
  pos_ = end_ = buffer_.data();
}

Input::Input(const HeldInput& held, Output* tied, Sources* more, std::size_t chunk_size)
    : sources_(more),
      tied_(tied),
      segments_(held.segments),
      chunk_size_(std::max<std::size_t>(chunk_size, 1)),
      cases_before_(held.cases_before),
      buffer_(held.segments.size() == 1 && more == nullptr ? 1 : default_buffer_size),
      line_(held.start.line),
      source_(held.start.source) {
  pos_ = end_ = buffer_.data();
  // Held bytes of one segment and nothing after them are read where they lie.
  if (segments_.size() == 1 && more == nullptr) {
    pos_ = segments_[0].bytes.data();
    end_ = pos_ + segments_[0].bytes.size();
    brought_ = segments_[0].bytes.size();
    segment_ = 1;
    if (end_ != pos_) ended_with_newline_ = end_[-1] == '\n';
  }
  if (tied_ != nullptr) tied_->answer_input(this);
}

Input::Input(const HeldInput& held, Buffer read, Output* tied, Sources& more)
    : sources_(&more),
      tied_(tied),
      segments_(held.segments),
      segment_(segments_.size()),
      chunk_size_(default_buffer_size),
      cases_before_(held.cases_before),
      buffer_(std::move(read)),
      line_(held.start.line),
      source_(held.start.source) {
  pos_ = buffer_.data();
  end_ = pos_ + (segments_.empty() ? 0 : segments_[0].bytes.size());
  brought_ = static_cast<std::uint64_t>(end_ - pos_);
  if (end_ != pos_) ended_with_newline_ = end_[-1] == '\n';
  if (tied_ != nullptr) tied_->answer_input(this);
}

Input::~Input() {
  if (tied_ != nullptr) tied_->answer_input(nullptr);
}

Location Input::end_location() const {
  return {ended_with_newline_ && line_ > 1 ? line_ - 1 : line_, source_};
}

bool Input::skip_space_slow() {
  while (fill()) {
    if (skip_space()) return true;
  }
  return false;
}

int Input::peek_slow() { return fill() ? static_cast<unsigned char>(*pos_) : -1; }

std::string_view Input::token_prefix(std::size_t most) {
  if (token_ == nullptr && !start_token()) return {};
  std::size_t length = 0;
  for (;;) {
    while (length < most && token_ + length < end_ && !is_space(token_[length])) ++length;
    if (length == most || token_ + length < end_ || !fill()) return {token_, length};
  }
}

std::optional<std::string_view> Input::read_line() {
  drop_token();
  if (pos_ == end_ && !fill()) return std::nullopt;
  std::size_t scanned = 0;
  std::size_t text = std::string_view::npos;  // the length up to a zero byte, once one is seen
  for (;;) {
    const char* from = pos_ + scanned;
    auto rest = static_cast<std::size_t>(end_ - from);
    const char* newline = platform::find_byte(from, '\n', rest);
    std::size_t searched = newline != nullptr ? static_cast<std::size_t>(newline - from) : rest;
    if (text == std::string_view::npos) {
      if (const char* zero = platform::find_byte(from, '\0', searched))
        text = static_cast<std::size_t>(zero - pos_);
    }
    if (newline != nullptr) {
      std::size_t length = static_cast<std::size_t>(newline - pos_);
      if (text == std::string_view::npos && length > 0 && pos_[length - 1] == '\r') --length;
      std::string_view line(pos_, std::min(length, text));
      pos_ = newline + 1;
      ++line_;
      return line;
    }
    // Past a zero byte, the bytes up to the newline are not kept.
    if (text != std::string_view::npos) end_ = pos_ + text;
    scanned = static_cast<std::size_t>(end_ - pos_);
    if (!fill()) {
      std::string_view line(pos_, std::min(scanned, text));
      pos_ = end_;
      return line;
    }
  }
}

std::string_view Input::read_run(std::size_t most) {
  drop_token();
  if (!skip_space()) return {};
  auto buffered = static_cast<std::size_t>(end_ - pos_);
  std::size_t length = leading_nonspace(pos_, pos_ + std::min(most, buffered));
  std::string_view run(pos_, length);
  pos_ += length;
  return run;
}

std::size_t Input::read_nonspace(char* to, std::size_t most) {
  drop_token();
  const NonspaceKernels& kernels = nonspace_kernels_for(numeric::chosen_cpu_level());
  std::size_t copied = 0;
  while (copied < most && (pos_ < end_ || fill())) {
    NonspacePass pass = kernels.gather(pos_, end_, to + copied, most - copied);
    advance(pass.stop, static_cast<std::int64_t>(pass.newlines));
    copied += pass.found;
  }
  return copied;
}

// Reads more bytes behind the unread ones and the current token, moving
// those to the front and growing the buffer only when they fill it. False
// at end of input.
bool Input::fill() {
  if (ended_) return false;
  if (!more_to_read()) return meet_end();
  const char* keep = pos_;
  if (token_ != nullptr) keep = std::min(keep, token_);
  if (held_ != nullptr) keep = std::min(keep, held_);
  auto kept = static_cast<std::size_t>(end_ - keep);
  auto pos_offset = pos_ - keep;
  auto token_offset = token_ != nullptr ? token_ - keep : 0;
  auto held_offset = held_ != nullptr ? held_ - keep : 0;
  // A token already at the front stays put: copying it over itself on
  // every refill would cost its length each time a small piece arrives.
  if (keep != buffer_.data()) std::memmove(buffer_.data(), keep, kept);
  if (kept == buffer_.size()) buffer_.grow(kept);
  char* front = buffer_.data();
  pos_ = front + pos_offset;
  if (token_ != nullptr) token_ = front + token_offset;
  if (held_ != nullptr) held_ = front + held_offset;
  end_ = front + kept;
  std::size_t got = read_into(front + kept, buffer_.size() - kept);
  if (got == 0) return meet_end();
  end_ += got;
  brought_ += got;
  ended_with_newline_ = end_[-1] == '\n';
  return true;
}

bool Input::more_to_read() {
  while (segment_ < segments_.size() && segments_[segment_].bytes.empty()) ++segment_;
  return segment_ < segments_.size() || sources_ != nullptr;
}

bool Input::meet_end() {
  ended_ = true;
  if (tied_ != nullptr) output_before_end_ = tied_->written();
  return false;
}

std::size_t Input::read_into(char* at, std::size_t room) {
  if (more_to_read() && segment_ < segments_.size()) return read_segment(at, room);
  if (sources_ == nullptr) return 0;
  if (pending_ != nullptr && sources_->would_block()) pending_->write_pending();
  if (tied_ != nullptr) tied_->flush();
  std::size_t got = sources_->read(at, room);
  if (got > 0 && sources_->current() != source_) begin_source({1, sources_->current()});
  return got;
}

// Serves the bytes of one segment at most: a file that begins within a
// piece begins its own count of lines.
std::size_t Input::read_segment(char* at, std::size_t room) {
  Segment& segment = segments_[segment_];
  std::size_t got = std::min({room, chunk_size_, segment.bytes.size()});
  std::memcpy(at, segment.bytes.data(), got);
  if (segment.begins_source && segment_ > 0) begin_source({1, segment.source});
  segment.begins_source = false;
  segment.bytes.remove_prefix(got);
  if (segment.bytes.empty()) ++segment_;
  return got;
}

// The first bytes of the next input arrived behind the unread ones: lines
// count from the start's line again where they begin. The unread bytes hold
// no newline when a reader asks for more, so the count is right from the
// cursor on; it is kept right past newlines before the new input all the
// same.
void Input::begin_source(Location start) {
  source_ = start.source;
  line_ = start.line - static_cast<std::int64_t>(std::count(pos_, end_, '\n'));
}

}  // namespace textio
