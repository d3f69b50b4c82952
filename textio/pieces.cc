#include "textio/pieces.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "textio/workers.h"

namespace textio {
namespace {

// The bytes read and not yet cut into pieces, and the files they came
// from. They are read into the buffer of the job they will be cut into;
// at a cut, the bytes after it move to the next job's buffer. Buffers of
// jobs written are used again.
class Pending {
 public:
  // Buffers hold `room` bytes from the start, so that they seldom grow,
  // and the answers twice that. Those of the first `jobs` jobs lie in one
  // block, on huge pages where the system offers them: each job taking its
  // own in small pages, touched for the first time, cost more than the
  // answering gained on a short run.
  Pending(std::size_t room, std::size_t jobs)
      : room_(room), jobs_in_block_(std::min(jobs, most_in_block)), block_(jobs_in_block_ * job_memory()) {
    filling_ = fresh();
  }

  std::string_view bytes() const { return {filling_->bytes.data(), filling_->length}; }
  bool empty() const { return filling_->length == 0; }
  std::size_t size() const { return filling_->length; }

  // Grows the buffer being filled to hold at least `bytes` bytes.
  void make_room(std::size_t bytes) {
    Job& job = *filling_;
    if (job.bytes.size() >= bytes) return;
    Buffer larger(bytes);
    std::memcpy(larger.data(), job.bytes.data(), job.length);
    job.bytes = std::move(larger);
  }

  // Reads up to `most` more bytes; false at the end of the input.
  bool read(Sources& sources, std::size_t most) {
    Job& job = *filling_;
    while (job.bytes.size() - job.length < most) job.bytes.grow(job.length);
    std::size_t got = sources.read(job.bytes.data() + job.length, most);
    if (got == 0) return false;
    bool new_file = sources.current() != last_source_ || !read_any_;
    if (new_file || origins_.empty()) origins_.push_back({job.length, sources.current(), new_file});
    job.length += got;
    last_source_ = sources.current();
    read_any_ = true;
    return true;
  }

  // The job of the first `length` bytes.
  std::unique_ptr<Job> take(std::size_t length, std::uint64_t cases_before) {
    std::unique_ptr<Job> next = reused();
    std::size_t rest = filling_->length - length;
    while (next->bytes.size() < rest) next->bytes.grow(0);
    std::memcpy(next->bytes.data(), filling_->bytes.data() + length, rest);
    next->length = rest;
    filling_->length = length;
    filling_->piece = piece(length, cases_before);
    std::swap(filling_, next);
    drop_origins(length);
    return next;
  }

  // A job of all the bytes, which stay pending.
  std::unique_ptr<Job> copy(std::uint64_t cases_before) {
    std::unique_ptr<Job> job = reused();
    while (job->bytes.size() < size()) job->bytes.grow(0);
    std::memcpy(job->bytes.data(), filling_->bytes.data(), size());
    job->length = size();
    job->piece = piece(size(), cases_before, job->bytes.data());
    return job;
  }

  // The segments of all the bytes, valid while they stay pending.
  std::vector<Segment> segments() const { return piece(size(), 0).segments; }
  // The buffer that holds them, for a loop to go on reading into.
  Buffer release() { return std::move(filling_->bytes); }

  void reuse(std::unique_ptr<Job> job) { free_.push_back(std::move(job)); }

 private:
  // Bytes from `offset` on (up to the next origin's) came from `source`.
  struct Origin {
    std::size_t offset;
    std::size_t source;
    bool begins_source;
  };

  // More would map memory that a run on many cores seldom touches.
  static constexpr std::size_t most_in_block = 32;

  std::size_t job_memory() const { return 3 * room_; }

  std::unique_ptr<Job> fresh() {
    auto job = std::make_unique<Job>();
    if (jobs_made_ < jobs_in_block_) {
      char* memory = block_.data() + jobs_made_++ * job_memory();
      job->bytes = Buffer::within(memory, room_);
      job->out.buffer = Buffer::within(memory + room_, 2 * room_);
    } else {
      job->bytes = Buffer(room_);
      job->out.buffer = Buffer(2 * room_);
    }
    return job;
  }

  std::unique_ptr<Job> reused() {
    if (free_.empty()) return fresh();
    std::unique_ptr<Job> job = std::move(free_.back());
    free_.pop_back();
    job->last = false;
    job->done = false;
    return job;
  }

  // The first `length` bytes as a piece over `at` (the filling buffer by
  // default).
  Piece piece(std::size_t length, std::uint64_t cases_before, const char* at = nullptr) const {
    if (at == nullptr) at = filling_->bytes.data();
    Piece piece;
    piece.cases_before = cases_before;
    for (std::size_t i = 0; i < origins_.size() && origins_[i].offset < length; ++i) {
      std::size_t until = i + 1 < origins_.size() ? std::min(origins_[i + 1].offset, length) : length;
      std::string_view bytes(at + origins_[i].offset, until - origins_[i].offset);
      piece.segments.push_back({bytes, origins_[i].source, origins_[i].begins_source});
    }
    piece.start = {1, piece.segments.empty() ? last_source_ : piece.segments.front().source};
    return piece;
  }

  void drop_origins(std::size_t length) {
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

  std::size_t room_;
  std::size_t jobs_in_block_;
  std::size_t jobs_made_ = 0;
  Buffer block_;  // before the jobs, which may lie in it
  std::unique_ptr<Job> filling_;
  std::vector<std::unique_ptr<Job>> free_;
  std::vector<Origin> origins_;
  std::size_t last_source_ = 0;
  bool read_any_ = false;
};

// How many pieces' worth of bytes a case may take before one loop answers
// the rest of the run.
constexpr std::size_t longest_piece = 16;

// The most jobs dispatched and not yet written: enough that every thread
// has one to take while the oldest is written.
std::size_t most_dispatched(unsigned jobs) { return 2 * std::size_t{jobs}; }

class PieceRun {
 public:
  PieceRun(Loop loop, FindCut find_cut, Sources& sources, Output& out, const Plan& plan)
      : loop_(loop),
        find_cut_(find_cut),
        sources_(sources),
        out_(out),
        plan_(plan),
        read_size_(plan.piece_size),
        // Jobs held at once: those dispatched, the one being filled, and a
        // copy of the bytes pending.
        pending_(plan.piece_size + 2 * read_size_, most_dispatched(plan.jobs) + 2),
        workers_(plan.jobs - 1, loop) {}  // and this thread, while it would wait

  void answer();

 private:
  bool cut_pieces();
  bool dispatch(std::unique_ptr<Job> job);
  bool write_done(bool wait_for_all);
  bool write(Job& job);
  bool settle();
  void answer_rest(std::size_t from_job);
  Location placed(Location where) const;
  Location start_of(const Piece& piece) const;

  Loop loop_;
  FindCut find_cut_;
  Sources& sources_;
  Output& out_;
  Plan plan_;
  std::size_t read_size_;
  Pending pending_;
  std::uint64_t cases_cut_ = 0;
  bool dispatched_any_ = false;
  std::size_t next_cut_attempt_ = 0;
  Location at_{1, 0};                      // where the next job to write begins
  std::size_t left_out_ = 0;               // bytes of the next job's output written already
  std::deque<std::unique_ptr<Job>> jobs_;  // dispatched, not yet written
  Workers workers_;                        // after jobs_: stopped before the jobs go
};

void PieceRun::answer() {
  for (bool ended = false;;) {
    if (cut_pieces() || write_done(false)) return;
    // A case longer than a few pieces is answered by one loop, from here
    // on, as on one core: its memory is then what that loop needs.
    if (pending_.size() > longest_piece * plan_.piece_size) {
      if (!write_done(true)) answer_rest(0);
      return;
    }
    if (ended) {
      // Input that makes one piece is answered as on one core.
      if (!dispatched_any_) return answer_rest(0);
      if (!pending_.empty()) {
        auto job = pending_.take(pending_.size(), cases_cut_);
        job->last = true;
        if (dispatch(std::move(job))) return;
      }
      write_done(true);
      return;
    }
    if (sources_.would_block() && settle()) return;
    ended = !pending_.read(sources_, read_size_);
  }
}

// Cuts pieces of about the piece size while the pending bytes hold them.
// True when a piece written on the way ended the run.
bool PieceRun::cut_pieces() {
  while (pending_.size() >= std::max(plan_.piece_size, next_cut_attempt_)) {
    // All the whole cases: what stays pending, to be copied to the next
    // piece, is a part of one.
    std::optional<Cut> cut = find_cut_(pending_.bytes(), pending_.size());
    if (!cut) {
      // A long case: look again when twice as many bytes have come. Room
      // for all the bytes it may take before one loop answers it is made
      // now, while few are held: growing a full buffer step by step would
      // copy them and touch fresh pages at every step.
      next_cut_attempt_ = 2 * pending_.size();
      pending_.make_room((longest_piece + 1) * plan_.piece_size + read_size_);
      return false;
    }
    next_cut_attempt_ = 0;
    auto job = pending_.take(cut->length, cases_cut_);
    cases_cut_ += cut->cases;
    if (dispatch(std::move(job))) return true;
  }
  return false;
}

// Hands a job to the workers, then writes the oldest while too many wait.
bool PieceRun::dispatch(std::unique_ptr<Job> job) {
  dispatched_any_ = true;
  workers_.add(*job);
  jobs_.push_back(std::move(job));
  while (jobs_.size() > most_dispatched(plan_.jobs)) {
    workers_.wait(*jobs_.front());
    if (write(*jobs_.front())) return true;
    pending_.reuse(std::move(jobs_.front()));
    jobs_.pop_front();
  }
  return false;
}

// Writes the jobs done, in order (all of them, waiting, with
// `wait_for_all`). True when one ended the run.
bool PieceRun::write_done(bool wait_for_all) {
  while (!jobs_.empty()) {
    Job& job = *jobs_.front();
    if (wait_for_all) {
      workers_.wait(job);
    } else if (!workers_.is_done(job)) {
      return false;
    }
    if (write(job)) return true;
    pending_.reuse(std::move(jobs_.front()));
    jobs_.pop_front();
  }
  return false;
}

// Where a piece that begins where the last one written ended stands in the
// input: on the line that one ended on, or at the start of a new file.
Location PieceRun::start_of(const Piece& piece) const {
  if (piece.segments.empty()) return at_;
  const Segment& first = piece.segments.front();
  if (first.begins_source || first.source != at_.source) return {1, first.source};
  return at_;
}

// Where a place in the job at the front lies in the input: its lines in
// the file the job begins in count on from the line the job begins on.
Location PieceRun::placed(Location where) const {
  if (where.source != at_.source) return where;
  return {at_.line + where.line - 1, where.source};
}

// Writes a job's answers and ends the run where it ended. True when it did.
bool PieceRun::write(Job& job) {
  at_ = start_of(job.piece);
  bool cut_too_early = job.error && job.reached_end && !job.last;
  if (cut_too_early) {
    // Its loop wanted bytes past the piece: only a case cut apart does. The
    // loop over the whole input is the judge: it answers from here on.
    answer_rest(0);
    return true;
  }
  if (job.error) {
    // Messages may name lines too: the piece is answered again, its lines
    // counted from where it stands in the input.
    job.piece.start = at_;
    run_job(loop_, job);
  }
  out_.write(job.out.view().substr(std::min(left_out_, job.out.length)));
  out_.answered(job.answered);
  left_out_ = 0;
  if (job.failure) std::rethrow_exception(job.failure);
  if (job.error) throw *job.error;
  at_ = placed(job.end);
  return !job.reached_end;  // stopped short of the end of its piece: a sentinel
}

// The next read may wait: first every answer the loop would have written
// by now goes out, those of whole cases pending and those it decides
// without knowing what follows. True when that ended the run.
bool PieceRun::settle() {
  if (!pending_.empty()) {
    if (std::optional<Cut> cut = find_cut_(pending_.bytes(), pending_.size())) {
      auto job = pending_.take(cut->length, cases_cut_);
      cases_cut_ += cut->cases;
      if (dispatch(std::move(job))) return true;
    }
  }
  if (write_done(true)) return true;
  if (pending_.size() > plan_.piece_size) {
    answer_rest(0);
    return true;
  }
  if (!pending_.empty()) {
    auto tail = pending_.copy(cases_cut_);
    tail->piece.start = start_of(tail->piece);
    run_job(loop_, *tail);
    if (!tail->reached_end) return write(*tail);
    std::size_t decided = std::max(left_out_, tail->output_before_end);
    out_.write(tail->out.view().substr(left_out_, decided - left_out_));
    left_out_ = decided;
  }
  out_.flush();
  return false;
}

// Answers the jobs from `from_job` on, the pending bytes and the rest of the
// input with one loop on this thread, as a run on one core does.
void PieceRun::answer_rest(std::size_t from_job) {
  Piece rest;
  rest.cases_before = from_job < jobs_.size() ? jobs_[from_job]->piece.cases_before : cases_cut_;
  for (std::size_t i = from_job; i < jobs_.size(); ++i) {
    const auto& segments = jobs_[i]->piece.segments;
    rest.segments.insert(rest.segments.end(), segments.begin(), segments.end());
  }
  std::vector<Segment> pending = pending_.segments();
  rest.segments.insert(rest.segments.end(), pending.begin(), pending.end());
  rest.start = start_of(rest);
  out_.leave_out(left_out_);
  if (from_job == jobs_.size() && rest.segments.size() == 1) {
    // The loop reads on into the pending buffer: a long case is not copied.
    Input in(rest, pending_.release(), &out_, sources_);
    loop_(in, out_);
    return;
  }
  Input in(rest, &out_, &sources_);
  loop_(in, out_);
}

}  // namespace

void answer_in_pieces(Loop loop, FindCut find_cut, Sources& sources, Output& out, const Plan& plan) {
  PieceRun(loop, find_cut, sources, out, plan).answer();
}

}  // namespace textio
