// Runs the whole read-count-write loop over arbitrary input: it must end,
// without a crash, either normally or with an InputError.
// Answered in pieces of a few bytes on three threads, it must give the
// same bytes and end alike.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "gridhint/cuts.h"
#include "gridhint/loop.h"
#include "testkit/run_in_memory.h"
#include "textio/characters.h"

namespace {

// Headers of five digits or more could ask for millions of empty rows, which
// says nothing new and only slows the fuzzer down.
bool has_long_number(std::string_view input) {
  std::size_t run = 0;
  for (char c : input) {
    run = textio::is_digit(c) ? run + 1 : 0;
    if (run >= 5) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  if (has_long_number(input)) return 0;
  testkit::MemoryRun run = testkit::run_in_memory(gridhint::annotate_fields, input, 1 + size % 7, 64);
  if (!testkit::same_in_pieces(gridhint::annotate_fields, gridhint::find_cut, input, run)) std::abort();
  return 0;
}
