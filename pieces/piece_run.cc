// The piece engine. One run of a program's loop over its input, shared
// among the threads of a pool:
//
// - Every thread takes turns at reading: the thread whose turn it is reads
//   until the bytes pending hold a piece, cuts it after its last whole case
//   (the program's FindCut), puts the job in line and lets the next thread
//   read. The bytes after the cut stay pending, in a buffer of the thread
//   that reads next.
// - That thread then answers its job from its own core's cache (run_job),
//   into the job's own buffer of answers.
// - Whichever thread finishes a job writes the jobs done at the front of
//   the line, in input order, and gives their buffers back.
// - At most jobs + 2 jobs wait in line; a thread that would cut one more
//   waits for room.
//
// That is the sharing phase (share_out). Anything unusual stops it: the
// input ending or about to wait, a case longer than `longest_piece`
// pieces, a job whose loop met an error or a failure at the front of the
// line, a sentinel, a failed read or write. Once every thread has ended its
// turn, the thread that started the run goes on alone (answer): it writes
// what is in line, and decides there, as one loop over the whole input
// would, where the run ends, which error it reports and on which line, and
// what may be written before the input waits. It may then start the
// sharing again.
//
// Rules the loops and cut finders keep (pieces/cuts.h): a cut is made only
// where the loop would begin a case, so a loop over a piece reads whole
// cases; its cases are numbered on from the piece's cases_before; and it
// decides at the end of its bytes that the input has ended, which the
// alone phase takes back where that was not so.
#include "pieces/piece_run.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "pieces/pending.h"

namespace pieces {
namespace {

using textio::Input;
using textio::Location;
using textio::Output;
using textio::Sources;

// The most jobs cut and not yet written: every thread has one to answer
// while two wait to be written behind the oldest. Each more costs its
// buffers, about three pieces' worth, and a thread seldom gets more than
// one piece ahead of another.
std::size_t most_dispatched(unsigned jobs) { return std::size_t{jobs} + 2; }

// Why the threads stopped sharing out pieces: what the thread that started
// the run does next, alone.
enum class Stop {
  none,              // sharing goes on
  run_ended,         // a job written ended the run at a sentinel: nothing after it matters
  front_needs_care,  // the job at the front of the line met an error or a failure
  input_ended,       // the last bytes were read
  would_block,       // the next read may wait
  long_case,         // the bytes pending hold a case longer than longest_piece pieces
  failed,            // a read or a write failed: failure_ holds why
};

// Whether the jobs done may still be written while the sharing stops:
// not after one ended the run or failed, nor past one that needs care.
bool writes_on(Stop why) {
  return why != Stop::run_ended && why != Stop::failed && why != Stop::front_needs_care;
}

class PieceRun {
 public:
  PieceRun(Loop loop, FindCut find_cut, Sources& sources, Output& out, threads::Pool& pool,
           std::size_t piece_size)
      : loop_(loop),
        find_cut_(find_cut),
        pool_(pool),
        piece_size_(piece_size),
        // A piece is cut once a read brings a piece's bytes: the buffer it
        // is read into has room for an eighth of a piece more, so that one
        // read can bring them after the bytes a cut left.
        slack_(std::max<std::size_t>(piece_size / 8, 1)),
        sources_(sources),
        // Jobs held at once: those in line, the one being filled, one that
        // it is moving to, and a copy of the bytes pending.
        pending_(piece_size + slack_, most_dispatched(pool.size()) + 3, pool.size()),
        out_(out) {}

  // Answers the whole input; throws what the loop over it would throw.
  void answer();

 private:
  static void take_turns_of(void* run, unsigned member) { static_cast<PieceRun*>(run)->take_turns(member); }

  // The sharing phase: every thread, as the locks named say.
  Stop share_out();
  void take_turns(unsigned member);
  std::unique_ptr<Job> next_piece(unsigned member);
  Stop read_on();
  std::size_t read_size() const;
  void finish(Job& job);
  void stop(Stop why, std::exception_ptr failure = nullptr);
  bool write_answers(Job& job);
  Location start_of(const Piece& piece) const;
  Location placed(Location where) const;

  // The alone phase: the thread that started the run, between turns, while
  // the others are idle; it touches every member without the locks.
  bool dispatch(std::unique_ptr<Job> job);
  bool write_done();
  bool write_alone(Job& job);
  bool settle();
  void answer_rest();

  // Set at the start, read by all.
  Loop loop_;
  const FindCut find_cut_;
  threads::Pool& pool_;
  const std::size_t piece_size_;
  const std::size_t slack_;

  // Held by the thread whose turn it is to read and cut: guards what
  // follows, up to writing_.
  std::mutex reading_;
  Sources& sources_;
  Pending pending_;
  std::uint64_t cases_cut_ = 0;  // in the jobs cut so far
  bool dispatched_any_ = false;
  std::size_t next_cut_attempt_ = 0;  // 0, or the bytes of a long case at which to look again
  // Whether the pool's other threads take turns in this share_out(): set
  // by the thread that started the run, at the start of share_out() or at
  // the first cut, and read by it at the end.
  bool helpers_called_ = false;

  // Held by the thread that writes: guards the output and the places below.
  std::mutex writing_;
  Output& out_;
  Location at_{1, 0};         // where the next job to write begins
  std::size_t left_out_ = 0;  // bytes of the next job's output written already

  // Guards the line of jobs, each job's `done`, and the reason to stop.
  std::mutex jobs_mutex_;
  std::condition_variable room_;           // for one more job in line
  std::deque<std::unique_ptr<Job>> jobs_;  // cut, not yet written, in input order
  Stop stop_ = Stop::none;
  std::exception_ptr failure_;  // of a read or a write, that stopped the sharing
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
        if (!write_done()) answer_rest();
        return;
      case Stop::would_block:
        if (settle()) return;
        if (pending_.read(sources_, read_size())) break;
        [[fallthrough]];
      case Stop::input_ended:
        // Input that makes one piece is answered as on one core.
        if (!dispatched_any_) return answer_rest();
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

// --- The sharing phase ---------------------------------------------------

// Takes turns with the other threads until one of them stops the sharing;
// returns why, once they all have ended their turns. The other threads are
// called in only once a piece has been cut: a run of one piece needs none.
Stop PieceRun::share_out() {
  {
    std::lock_guard lock(jobs_mutex_);
    stop_ = Stop::none;
  }
  helpers_called_ = dispatched_any_ && pool_.call_in(&PieceRun::take_turns_of, this);
  take_turns(0);
  if (helpers_called_) pool_.wait_until_idle();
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
// read on; nullptr once the sharing stops. Under reading_.
std::unique_ptr<Job> PieceRun::next_piece(unsigned member) {
  {
    std::unique_lock lock(jobs_mutex_);
    room_.wait(lock, [&] { return stop_ != Stop::none || jobs_.size() < most_dispatched(pool_.size()); });
    if (stop_ != Stop::none) return nullptr;
  }
  pending_.adopt(member);
  for (;;) {
    if (pending_.size() >= std::max(piece_size_, next_cut_attempt_)) {
      // All the whole cases: what stays pending, to be copied to the next
      // piece, is a part of one.
      if (std::optional<Cut> cut = find_cut_(pending_.bytes(), pending_.size())) {
        next_cut_attempt_ = 0;
        auto job = pending_.take(cut->length, cases_cut_, member);
        cases_cut_ += cut->cases;
        if (!dispatched_any_) helpers_called_ = pool_.call_in(&PieceRun::take_turns_of, this);
        dispatched_any_ = true;
        return job;
      }
      // A long case: look again when twice as many bytes have come. Room
      // for all the bytes it may take before one loop answers it is made
      // now, while few are held: growing a full buffer step by step would
      // copy them and touch fresh pages at every step.
      next_cut_attempt_ = 2 * pending_.size();
      pending_.make_room((longest_piece + 1) * piece_size_ + slack_);
    }
    if (Stop why = read_on(); why != Stop::none) {
      stop(why);
      return nullptr;
    }
  }
}

// What the next read asks for: the bytes up to where the next cut is
// looked for, and the slack beyond. Under reading_.
std::size_t PieceRun::read_size() const {
  std::size_t next_look = std::max(piece_size_, next_cut_attempt_) + slack_;
  return next_look - std::min(next_look - 1, pending_.size());
}

// Reads more, unless the sharing must stop first: why it must. Only the
// thread that started the run waits for input, once every answer before
// it is written. Under reading_.
Stop PieceRun::read_on() {
  if (pending_.size() > longest_piece * piece_size_) return Stop::long_case;
  if (sources_.would_block()) return Stop::would_block;
  if (!pending_.read(sources_, read_size())) return Stop::input_ended;
  return Stop::none;
}

// Marks the job done, and writes the jobs done at the front of the line,
// in order, as far as they need nothing of the alone phase: a job whose
// loop met an error or a failure stops the sharing instead. Takes writing_.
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
    if (write_answers(*front)) return stop(Stop::run_ended);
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
// written ended the run: nothing after it matters then. Takes jobs_mutex_.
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

// Writes the answers of a job at the front of the line and moves the place
// of the next job on; rethrows what its loop threw, after its answers.
// True when the loop stopped short of the end of its piece: a sentinel
// ended the run. Under writing_, or alone.
bool PieceRun::write_answers(Job& job) {
  at_ = start_of(job.piece);
  out_.write(job.out.view().substr(std::min(left_out_, job.out.length)));
  out_.answered(job.answered, job.length);
  left_out_ = 0;
  if (job.failure) std::rethrow_exception(job.failure);
  if (job.error) throw *job.error;
  at_ = placed(job.end);
  return !job.reached_end;
}

// Where a piece that begins where the last one written ended stands in the
// input: on the line that one ended on, or at the start of a new file.
Location PieceRun::start_of(const Piece& piece) const {
  if (piece.segments.empty()) return at_;
  const textio::Segment& first = piece.segments.front();
  if (first.begins_source || first.source != at_.source) return {1, first.source};
  return at_;
}

// Where a place in the job at the front lies in the input: its lines in
// the file the job begins in count on from the line the job begins on.
Location PieceRun::placed(Location where) const {
  if (where.source != at_.source) return where;
  return {at_.line + where.line - 1, where.source};
}

// --- The alone phase -----------------------------------------------------

// Answers a job on this thread, then writes the oldest while too many wait.
// True when a piece written on the way ended the run.
bool PieceRun::dispatch(std::unique_ptr<Job> job) {
  Job& mine = *job;
  jobs_.push_back(std::move(job));
  run_job(loop_, mine);
  mine.done = true;
  while (jobs_.size() > most_dispatched(pool_.size())) {
    if (write_alone(*jobs_.front())) return true;
    pending_.reuse(std::move(jobs_.front()));
    jobs_.pop_front();
  }
  return false;
}

// Writes the jobs in line, in order. True when one ended the run.
bool PieceRun::write_done() {
  while (!jobs_.empty()) {
    if (write_alone(*jobs_.front())) return true;
    pending_.reuse(std::move(jobs_.front()));
    jobs_.pop_front();
  }
  return false;
}

// Writes the job at the front of the line, judging first a loop that met an
// error. True when the run ended there.
bool PieceRun::write_alone(Job& job) {
  at_ = start_of(job.piece);
  bool cut_too_early = job.error && job.reached_end && !job.last;
  if (cut_too_early) {
    // Its loop wanted bytes past the piece: only a case cut apart does. The
    // loop over the whole input is the judge: it answers from here on.
    answer_rest();
    return true;
  }
  if (job.error) {
    // Messages may name lines too: the piece is answered again, its lines
    // counted from where it stands in the input.
    job.piece.start = at_;
    run_job(loop_, job);
  }
  return write_answers(job);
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
  if (pending_.size() > piece_size_) {
    answer_rest();
    return true;
  }
  if (!pending_.empty()) {
    auto tail = pending_.copy(cases_cut_);
    tail->piece.start = start_of(tail->piece);
    run_job(loop_, *tail);
    if (!tail->reached_end) return write_alone(*tail);
    std::size_t decided = std::max(left_out_, tail->output_before_end);
    out_.write(tail->out.view().substr(left_out_, decided - left_out_));
    left_out_ = decided;
    pending_.reuse(std::move(tail));
  }
  out_.flush();
  return false;
}

// Answers the jobs in line, the pending bytes and the rest of the input
// with one loop on this thread, as a run on one core does.
void PieceRun::answer_rest() {
  Piece rest;
  rest.cases_before = jobs_.empty() ? cases_cut_ : jobs_.front()->piece.cases_before;
  for (const auto& job : jobs_) {
    rest.segments.insert(rest.segments.end(), job->piece.segments.begin(), job->piece.segments.end());
  }
  std::vector<textio::Segment> pending = pending_.segments();
  rest.segments.insert(rest.segments.end(), pending.begin(), pending.end());
  rest.start = start_of(rest);
  out_.leave_out(left_out_);
  if (jobs_.empty() && rest.segments.size() == 1) {
    // The loop reads on into the pending buffer: a long case is not copied.
    Input in(rest, pending_.release(), &out_, sources_);
    loop_(in, out_);
    return;
  }
  Input in(rest, &out_, &sources_);
  loop_(in, out_);
}

}  // namespace

void answer_in_pieces(Loop loop, FindCut find_cut, Sources& sources, Output& out, threads::Pool& pool,
                      std::size_t piece_size) {
  PieceRun(loop, find_cut, sources, out, pool, piece_size).answer();
}

}  // namespace pieces
