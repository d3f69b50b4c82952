// Runs the whole read-answer-write loop over arbitrary input, served in
// pieces of varying size: it must end, without a crash, either normally or
// with an InputError.
#include <cstddef>
#include <cstdint>

#include "runmedian/loop.h"
#include "testkit/run_in_memory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  testkit::run_in_memory(runmedian::write_medians, input, 1 + size % 7, 64);
  return 0;
}
