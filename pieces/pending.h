#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "pieces/job.h"
#include "textio/buffer.h"
#include "textio/input.h"
#include "textio/sources.h"

namespace pieces {

// The bytes read and not yet cut into pieces, the files they came from, and
// the buffers of the jobs. Bytes are read into the buffer of the job they
// will be cut into; at a cut, the bytes after it move to the next job's
// buffer. Buffers of jobs written are used again.
//
// Only the thread whose turn it is to read calls its members, but reuse(),
// which any thread may call, and which takes a lock of its own.
class Pending {
 public:
  // Buffers hold `room` bytes from the start, so that they seldom grow,
  // and room for the answers of as many. At most `jobs` jobs are made,
  // side by side in blocks of a few dozen, on huge pages where the system
  // offers them: small pages touched for the first time cost more than the
  // answering gains on a short run, and a huge page of its own for each
  // buffer would hold several times the bytes it needs. Each job belongs
  // to one of `owners` threads, whose buffers stay in its core's cache.
  Pending(std::size_t room, std::size_t jobs, unsigned owners);

  std::string_view bytes() const { return {filling_->bytes.data(), filling_->length}; }
  bool empty() const { return filling_->length == 0; }
  std::size_t size() const { return filling_->length; }

  // Grows the buffer being filled to hold at least `bytes` bytes.
  void make_room(std::size_t bytes);
  // Reads up to `most` more bytes; false at the end of the input.
  bool read(textio::Sources& sources, std::size_t most);
  // Moves the bytes pending into a buffer of `owner`'s, unless they are
  // many: the thread that reads more behind them then answers them from
  // its own core's cache.
  void adopt(unsigned owner);
  // The job of the first `length` bytes; the rest go on pending in a
  // buffer of `owner`'s.
  std::unique_ptr<Job> take(std::size_t length, std::uint64_t cases_before, unsigned owner);
  // A job of all the bytes, which stay pending.
  std::unique_ptr<Job> copy(std::uint64_t cases_before);
  // The segments of all the bytes, valid while they stay pending.
  std::vector<textio::Segment> segments() const { return piece(size(), 0).segments; }
  // The buffer that holds them, for a loop to go on reading into.
  textio::Buffer release() { return std::move(filling_->bytes); }

  // Takes back a job written; may be called from any thread.
  void reuse(std::unique_ptr<Job> job);

 private:
  // Bytes from `offset` on (up to the next origin's) came from `source`.
  struct Origin {
    std::size_t offset;
    std::size_t source;
    bool begins_source;
  };

  // A block is mapped when its first job is made; more jobs in one would
  // map memory that a run seldom touches.
  static constexpr std::size_t most_in_block = 32;

  // Answers may take half again as many bytes as their cases (a step
  // number and its two coordinates) without growing their buffer.
  std::size_t answer_room() const { return room_ + room_ / 2; }
  std::size_t job_memory() const { return room_ + answer_room(); }

  std::unique_ptr<Job> fresh(unsigned owner);
  std::unique_ptr<Job> reused(unsigned owner);
  Piece piece(std::size_t length, std::uint64_t cases_before, const char* at = nullptr) const;
  void drop_origins(std::size_t length);

  const std::size_t room_;
  const std::size_t most_jobs_;
  std::size_t jobs_made_ = 0;
  std::vector<textio::Buffer> blocks_;  // before the jobs, which lie in them
  std::unique_ptr<Job> filling_;
  std::vector<Origin> origins_;
  std::size_t last_source_ = 0;
  bool read_any_ = false;
  // Guards the jobs written and free again, by owner.
  std::mutex free_mutex_;
  std::vector<std::vector<std::unique_ptr<Job>>> free_;
};

}  // namespace pieces
