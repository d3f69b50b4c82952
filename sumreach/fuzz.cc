// Runs the whole read-answer-write loop over arbitrary input, served in
// pieces of varying size: it must end, without a crash, either normally or
// with an InputError.
// Answered in pieces of a few bytes on three threads, it must give the
// same bytes and end alike.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "sumreach/loop.h"
#include "testkit/run_in_memory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  testkit::MemoryRun run = testkit::run_in_memory(sumreach::answer_pairs, input, 1 + size % 7, 64);
  if (!testkit::same_in_pieces(sumreach::answer_pairs, sumreach::find_cut, input, run)) std::abort();
  return 0;
}
