#include "textio/pieces.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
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
  // and room for the answers of as many. At most `jobs` jobs are made,
  // side by side in blocks of a few dozen, on huge pages where the system
  // offers them: small pages touched for the first time cost more than the
  // answering gains on a short run, and a huge page of its own for each
  // buffer would hold several times the bytes it needs. Each job belongs
  // to one of `owners` threads, whose buffers stay in its core's cache.
  Pending(std::size_t room, std::size_t jobs, unsigned owners)
      : room_(room), most_jobs_(jobs), free_(owners) {
    filling_ = fresh(0);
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

  // Reads at least `least` more bytes if they come, as many as the buffer
  // has room for; false at the end of the input.
  bool read(Sources& sources, std::size_t least) {
    Job& job = *filling_;
    while (job.bytes.size() - job.length < least) job.bytes.grow(job.length);
    std::size_t got = sources.read(job.bytes.data() + job.length, job.bytes.size() - job.length);
    if (got == 0) return false;
    bool new_file = sources.current() != last_source_ || !read_any_;
    if (new_file || origins_.empty()) origins_.push_back({job.length, sources.current(), new_file});
    job.length += got;
    last_source_ = sources.current();
    read_any_ = true;
    return true;
  }

  // Moves the bytes pending into a buffer of `owner`'s, unless they are
  // many: the thread that reads more behind them then answers them from
  // its own core's cache.
  void adopt(unsigned owner) {
    if (filling_->owner == owner || size() > room_ / 2) return;
    std::unique_ptr<Job> mine = reused(owner);
    std::memcpy(mine->bytes.data(), filling_->bytes.data(), size());
    mine->length = size();
    std::swap(filling_, mine);
    reuse(std::move(mine));
  }

  // The job of the first `length` bytes; the rest go on pending in a
  // buffer of `owner`'s.
  std::unique_ptr<Job> take(std::size_t length, std::uint64_t cases_before, unsigned owner) {
    std::unique_ptr<Job> next = reused(owner);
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
    std::unique_ptr<Job> job = reused(0);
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

  // Takes back a job written; may be called from any thread.
  void reuse(std::unique_ptr<Job> job) {
    std::lock_guard lock(free_mutex_);
    free_[job->owner].push_back(std::move(job));
  }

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

  std::unique_ptr<Job> fresh(unsigned owner) {
    std::size_t in_block = jobs_made_ % most_in_block;
    if (in_block == 0) blocks_.emplace_back(std::min(most_in_block, most_jobs_ - jobs_made_) * job_memory());
    char* memory = blocks_.back().data() + in_block * job_memory();
    auto job = std::make_unique<Job>();
    job->owner = owner;
    job->bytes = Buffer::within(memory, room_);
    job->out.buffer = Buffer::within(memory + room_, answer_room());
    ++jobs_made_;
    return job;
  }

  // One of `owner`'s jobs; once all jobs are made, another thread's.
  std::unique_ptr<Job> reused(unsigned owner) {
    std::unique_ptr<Job> job;
    {
      std::lock_guard lock(free_mutex_);
      std::vector<std::unique_ptr<Job>>* from = &free_[owner];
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
  std::size_t most_jobs_;
  std::size_t jobs_made_ = 0;   // by the thread that reads
  std::vector<Buffer> blocks_;  // before the jobs, which lie in them
  std::unique_ptr<Job> filling_;
  std::mutex free_mutex_;
  std::vector<std::vector<std::unique_ptr<Job>>> free_;  // by owner
  std::vector<Origin> origins_;
  std::size_t last_source_ = 0;
  bool read_any_ = false;
};

// How many pieces' worth of bytes a case may take before one loop answers
// the rest of the run.
constexpr std::size_t longest_piece = 16;

// The most jobs cut and not yet written: every thread has one to answer
// while two wait to be written behind the oldest. Each more costs its
// buffers, about three pieces' worth, and a thread seldom gets more than
// one piece ahead of another.
std::size_t most_dispatched(unsigned jobs) { return std::size_t{jobs} + 2; }

// Why the threads stopped sharing out pieces: what this thread does next,
// alone.
enum class Stop { none, run_ended, front_needs_care, input_ended, would_block, long_case, failed };

// Whether the jobs done may still be written while the sharing stops:
// not after one ended the run or failed, nor past one that needs care.
bool writes_on(Stop why) {
  return why != Stop::run_ended && why != Stop::failed && why != Stop::front_needs_care;
}

// Answers the input in pieces. While pieces come as usual, every thread
// takes turns at reading and cutting the next piece, answers it from its
// own core's cache, and writes the answers of the pieces done in input
// order. Anything else (the input ending or stalling, a long case, a piece
// whose loop failed or ended the run) stops the sharing: the thread that
// started the run then goes on alone, the others idle.
class PieceRun {
 public:
  PieceRun(Loop loop, FindCut find_cut, Sources& sources, Output& out, const Plan& plan)
      : loop_(loop),
        find_cut_(find_cut),
        sources_(sources),
        out_(out),
        plan_(plan),
        // A piece is cut once a read brings a piece's bytes: the buffer it
        // is read into has room for an eighth of a piece more, and every
        // read fills what room there is.
        least_read_(std::max<std::size_t>(plan.piece_size / 8, 1)),
        // At most a piece's bytes are pending at a read. Jobs held at
        // once: those cut, the one being filled, one that it is moving to,
        // and a copy of the bytes pending. Room for more is memory that a
        // short run touches for the first time.
        pending_(plan.piece_size + least_read_, most_dispatched(plan.jobs) + 3, plan.jobs),
        crew_(plan.jobs - 1, &PieceRun::crew_turns, this) {}

  void answer();

 private:
  static void crew_turns(void* run, unsigned member) { static_cast<PieceRun*>(run)->take_turns(member); }

  Stop share_out();
  void take_turns(unsigned member);
  std::unique_ptr<Job> next_piece(unsigned member);
  Stop read_on();
  void finish(Job& job);
  void stop(Stop why, std::exception_ptr failure = nullptr);

  bool dispatch(std::unique_ptr<Job> job);
  bool write_done();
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
  std::size_t least_read_;
  // Held by the thread whose turn it is to read and cut: guards the
  // pending bytes, the sources and the counts below.
  std::mutex reading_;
  Pending pending_;
  std::uint64_t cases_cut_ = 0;
  bool dispatched_any_ = false;
  std::size_t next_cut_attempt_ = 0;
  // Held by the thread that writes: guards the output and the places below.
  std::mutex writing_;
  Location at_{1, 0};         // where the next job to write begins
  std::size_t left_out_ = 0;  // bytes of the next job's output written already
  // Guards the jobs and the reason to stop.
  std::mutex jobs_mutex_;
  std::condition_variable room_;           // for one more job
  std::deque<std::unique_ptr<Job>> jobs_;  // cut, not yet written
  Stop stop_ = Stop::none;
  std::exception_ptr failure_;  // of a read or a write, that stopped the sharing
  Crew crew_;                   // last: stopped before the rest goes
};

void PieceRun::answer() {
  for (;;) {
    switch (share_out()) {
      case Stop::none:
      case Stop::run_ended:
        return;
      case Stop::front_needs_care:
        write_done();
        return;
      case Stop::failed:
        std::rethrow_exception(failure_);
      case Stop::long_case:
        // A case longer than a few pieces is answered by one loop, from
        // here on, as on one core: its memory is then what that loop needs.
        if (!write_done()) answer_rest(0);
        return;
      case Stop::would_block:
        if (settle()) return;
        if (pending_.read(sources_, least_read_)) break;
        [[fallthrough]];
      case Stop::input_ended:
        // Input that makes one piece is answered as on one core.
        if (!dispatched_any_) return answer_rest(0);
        if (!pending_.empty()) {
          auto job = pending_.take(pending_.size(), cases_cut_, 0);
          job->last = true;
          if (dispatch(std::move(job))) return;
        }
        write_done();
        return;
    }
  }
}

// Takes turns with the other threads until one of them stops the sharing;
// returns why, once they all have ended their turns.
Stop PieceRun::share_out() {
  {
    std::lock_guard lock(jobs_mutex_);
    stop_ = Stop::none;
  }
  if (crew_.started()) crew_.call_in();
  take_turns(0);
  crew_.wait_until_idle();
  std::lock_guard lock(jobs_mutex_);
  return stop_;
}

// A failed read or write stops the sharing; the thread that started the
// run reports it.
void PieceRun::take_turns(unsigned member) {
  try {
    for (;;) {
      Job* job = nullptr;
      {
        std::lock_guard reading(reading_);
        std::unique_ptr<Job> cut = next_piece(member);
        if (!cut) return;
        job = cut.get();
        // In input order: the next piece is cut only after this one is in line.
        std::lock_guard lock(jobs_mutex_);
        jobs_.push_back(std::move(cut));
      }
      run_job(loop_, *job);
      finish(*job);
    }
  } catch (...) {
    stop(Stop::failed, std::current_exception());
  }
}

// Reads and cuts the next piece, as the loop over the whole input would
// read on; nullptr once the sharing stops.
std::unique_ptr<Job> PieceRun::next_piece(unsigned member) {
  {
    std::unique_lock lock(jobs_mutex_);
    room_.wait(lock, [&] { return stop_ != Stop::none || jobs_.size() < most_dispatched(plan_.jobs); });
    if (stop_ != Stop::none) return nullptr;
  }
  pending_.adopt(member);
  for (;;) {
    if (pending_.size() >= std::max(plan_.piece_size, next_cut_attempt_)) {
      // All the whole cases: what stays pending, to be copied to the next
      // piece, is a part of one.
      if (std::optional<Cut> cut = find_cut_(pending_.bytes(), pending_.size())) {
        next_cut_attempt_ = 0;
        auto job = pending_.take(cut->length, cases_cut_, member);
        cases_cut_ += cut->cases;
        // The other threads start with the first piece: a run of one piece
        // needs none.
        if (!crew_.started()) crew_.call_in();
        dispatched_any_ = true;
        return job;
      }
      // A long case: look again when twice as many bytes have come. Room
      // for all the bytes it may take before one loop answers it is made
      // now, while few are held: growing a full buffer step by step would
      // copy them and touch fresh pages at every step.
      next_cut_attempt_ = 2 * pending_.size();
      pending_.make_room((longest_piece + 1) * plan_.piece_size + least_read_);
    }
    if (Stop why = read_on(); why != Stop::none) {
      stop(why);
      return nullptr;
    }
  }
}

// Reads more, unless the sharing must stop first: why it must.
Stop PieceRun::read_on() {
  if (pending_.size() > longest_piece * plan_.piece_size) return Stop::long_case;
  // Only the thread that started the run waits for input, once every
  // answer before it is written.
  if (sources_.would_block()) return Stop::would_block;
  if (!pending_.read(sources_, least_read_)) return Stop::input_ended;
  return Stop::none;
}

// Marks the job done, and writes the jobs done, in order, as far as they
// need nothing of the thread that started the run.
void PieceRun::finish(Job& job) {
  std::lock_guard writer(writing_);
  {
    std::lock_guard lock(jobs_mutex_);
    job.done = true;
  }
  for (;;) {
    Job* front = nullptr;
    {
      std::lock_guard lock(jobs_mutex_);
      if (jobs_.empty() || !jobs_.front()->done || !writes_on(stop_)) return;
      front = jobs_.front().get();
    }
    if (front->error || front->failure) return stop(Stop::front_needs_care);
    if (write(*front)) return stop(Stop::run_ended);
    std::unique_ptr<Job> written;
    {
      std::lock_guard lock(jobs_mutex_);
      written = std::move(jobs_.front());
      jobs_.pop_front();
    }
    room_.notify_one();
    pending_.reuse(std::move(written));
  }
}

// Stops the sharing, for the first reason given, or because a piece
// written ended the run: nothing after it matters then.
void PieceRun::stop(Stop why, std::exception_ptr failure) {
  {
    std::lock_guard lock(jobs_mutex_);
    if (stop_ == Stop::none || why == Stop::run_ended) {
      stop_ = why;
      failure_ = std::move(failure);
    }
  }
  room_.notify_all();
}

// Answers a job on this thread, alone, then writes the oldest while too
// many wait. True when a piece written on the way ended the run.
bool PieceRun::dispatch(std::unique_ptr<Job> job) {
  Job& mine = *job;
  jobs_.push_back(std::move(job));
  run_job(loop_, mine);
  mine.done = true;
  while (jobs_.size() > most_dispatched(plan_.jobs)) {
    if (write(*jobs_.front())) return true;
    pending_.reuse(std::move(jobs_.front()));
    jobs_.pop_front();
  }
  return false;
}

// Writes the jobs cut, in order, on this thread alone. True when one ended
// the run.
bool PieceRun::write_done() {
  while (!jobs_.empty()) {
    if (write(*jobs_.front())) return true;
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
      auto job = pending_.take(cut->length, cases_cut_, 0);
      cases_cut_ += cut->cases;
      dispatched_any_ = true;
      if (dispatch(std::move(job))) return true;
    }
  }
  if (write_done()) return true;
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
    pending_.reuse(std::move(tail));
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
