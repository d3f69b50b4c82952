// Runs the whole read-answer-write loop over arbitrary input: it must end,
// without a crash, either normally or with an InputError.
#include <cstddef>
#include <cstdint>
#include <string>

#include "hexwalk/answer.h"
#include "textio/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  textio::Input in(input, 1 + size % 7);
  std::string sink;
  textio::Output out(sink, 64);
  try {
    hexwalk::answer_steps(in, out);
  } catch (const textio::InputError&) {
  }
  return 0;
}
