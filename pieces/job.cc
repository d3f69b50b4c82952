/*
 * Answers a job's piece on the calling thread, keeping what the loop throws in the job rather than
 * letting it escape.
 */
#include "pieces/job.h"

namespace pieces {

void run_job(Loop loop, Job& job) {
  // Jobs are reused, so an earlier piece's output, error and failure are cleared first.
  job.out.length = 0;
  job.error.reset();
  job.failure = nullptr;
  textio::Output out(job.out);
  textio::Input in(job.piece, &out, nullptr);
  try {
    loop(in, out);
  } catch (const textio::InputError& error) {
    job.error = error;
  } catch (...) {
    job.failure = std::current_exception();
  }
  out.flush();
  job.reached_end = in.reached_end();
  job.end = in.location();
  job.output_before_end = in.output_before_end();
  job.answered = out.cases_answered();
}

}  // namespace pieces
