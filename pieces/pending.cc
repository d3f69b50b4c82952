/*
 * Keeps the bytes read but not yet cut in the filling job's buffer, with origins mapping its
 * offsets to files. read() appends, take() moves the bytes after a cut into another job's buffer
 * and rebases the origins, and piece() turns origins into segments. Jobs are carved from blocks on
 * demand and come back through per-owner free lists under free_mutex_.
 */
#include "pieces/pending.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace pieces {

Pending::Pending(std::size_t room, std::size_t jobs, unsigned owners)
    : room_(room), most_jobs_(jobs), free_(owners) {
  // The first job, owned by thread 0, is made at once so that filling_ holds one from the start.
  filling_ = fresh(0);
}

void Pending::make_room(std::size_t bytes) {
  Job& job = *filling_;
  if (job.bytes.size() >= bytes) return;
  textio::Buffer larger(bytes);
  std::memcpy(larger.data(), job.bytes.data(), job.length);
  job.bytes = std::move(larger);
}

bool Pending::read(textio::Sources& sources, std::size_t most) {
  Job& job = *filling_;
  while (job.bytes.size() - job.length < most) job.bytes.grow(job.length);
  std::size_t got = sources.read(job.bytes.data() + job.length, most);
  if (got == 0) return false;
  // An origin is added at a new file, or when a cut left none; that one does not begin its file.
  bool new_file = sources.current() != last_source_ || !read_any_;
  if (new_file || origins_.empty()) origins_.push_back({job.length, sources.current(), new_file});
  job.length += got;
  last_source_ = sources.current();
  read_any_ = true;
  return true;
}

void Pending::adopt(unsigned owner) {
  // Skipped when the buffer is already the owner's, or when more than half a buffer of bytes would
  // be copied.
  if (filling_->owner == owner || size() > room_ / 2) return;
  std::unique_ptr<Job> mine = reused(owner);
  std::memcpy(mine->bytes.data(), filling_->bytes.data(), size());
  mine->length = size();
  std::swap(filling_, mine);
  reuse(std::move(mine));
}

std::unique_ptr<Job> Pending::take(std::size_t length, std::uint64_t cases_before, unsigned owner) {
  std::unique_ptr<Job> next = reused(owner);
  std::size_t rest = filling_->length - length;
  while (next->bytes.size() < rest) next->bytes.grow(0);
  std::memcpy(next->bytes.data(), filling_->bytes.data() + length, rest);
  next->length = rest;
  filling_->length = length;
  // Built before the swap and drop_origins, while origins_ still give offsets in this buffer.
  filling_->piece = piece(length, cases_before);
  std::swap(filling_, next);
  drop_origins(length);
  return next;
}

std::unique_ptr<Job> Pending::copy(std::uint64_t cases_before) {
  // Owned by thread 0; its piece points into the copy, not into the pending buffer.
  std::unique_ptr<Job> job = reused(0);
  while (job->bytes.size() < size()) job->bytes.grow(0);
  std::memcpy(job->bytes.data(), filling_->bytes.data(), size());
  job->length = size();
  job->piece = piece(size(), cases_before, job->bytes.data());
  return job;
}

void Pending::reuse(std::unique_ptr<Job> job) {
  std::lock_guard lock(free_mutex_);
  free_[job->owner].push_back(std::move(job));
}

std::unique_ptr<Job> Pending::fresh(unsigned owner) {
  std::size_t in_block = jobs_made_ % most_in_block;
  // A block is made with its first job, for at most 32 jobs: 40 jobs give blocks of 32 and 8.
  if (in_block == 0) blocks_.emplace_back(std::min(most_in_block, most_jobs_ - jobs_made_) * job_memory());
  char* memory = blocks_.back().data() + in_block * job_memory();
  auto job = std::make_unique<Job>();
  job->owner = owner;
  // Input gets room_ bytes, then answers get answer_room(): a room_ of 1000 gives 1000 and 1500.
  job->bytes = textio::Buffer::within(memory, room_);
  job->out.buffer = textio::Buffer::within(memory + room_, answer_room());
  ++jobs_made_;
  return job;
}

// One of `owner`'s jobs; once all jobs are made, another thread's.
std::unique_ptr<Job> Pending::reused(unsigned owner) {
  std::unique_ptr<Job> job;
  {
    std::lock_guard lock(free_mutex_);
    std::vector<std::unique_ptr<Job>>* from = &free_[owner];
    // Other owners' jobs are taken only once no more may be made, from the last nonempty list.
    if (from->empty() && jobs_made_ >= most_jobs_) {
      for (auto& jobs : free_) {
        if (!jobs.empty()) from = &jobs;
      }
    }
    if (!from->empty()) {
      job = std::move(from->back());
      from->pop_back();
    }
  }
  if (!job) return fresh(owner);
  job->owner = owner;
  job->last = false;
  job->done = false;
  return job;
}

// The first `length` bytes as a piece over `at` (the filling buffer by
// default).
Piece Pending::piece(std::size_t length, std::uint64_t cases_before, const char* at) const {
  if (at == nullptr) at = filling_->bytes.data();
  Piece piece;
  piece.cases_before = cases_before;
  for (std::size_t i = 0; i < origins_.size() && origins_[i].offset < length; ++i) {
    // Origins at 0 and 100 with a length of 150 give segments of 100 and 50 bytes.
    std::size_t until = i + 1 < origins_.size() ? std::min(origins_[i + 1].offset, length) : length;
    std::string_view bytes(at + origins_[i].offset, until - origins_[i].offset);
    piece.segments.push_back({bytes, origins_[i].source, origins_[i].begins_source});
  }
  piece.start = {1, piece.segments.empty() ? last_source_ : piece.segments.front().source};
  return piece;
}

void Pending::drop_origins(std::size_t length) {
  std::vector<Origin> left;
  for (std::size_t i = 0; i < origins_.size(); ++i) {
    std::size_t until = i + 1 < origins_.size() ? origins_[i + 1].offset : std::string::npos;
    if (origins_[i].offset >= length) {
      left.push_back({origins_[i].offset - length, origins_[i].source, origins_[i].begins_source});
    } else if (until > length && !empty()) {
      left.push_back({0, origins_[i].source, false});
    }
  }
  origins_ = std::move(left);
}

}  // namespace pieces
