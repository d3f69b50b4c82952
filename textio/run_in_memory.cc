/*
 * Collects a loop's output and any InputError into a MemoryRun.
 */
#include "textio/run_in_memory.h"

namespace textio {

MemoryRun run_in_memory(void (&loop)(Input&, Output&), std::string_view input, std::size_t chunk_size,
                        std::size_t output_capacity) {
  MemoryRun run;
  Input in(input, chunk_size);
  Output out(run.out, output_capacity);
  try {
    loop(in, out);
  } catch (const InputError& error) {
    run.error = error;
  }
  // Flushes after an error too, keeping the answers written before it.
  out.flush();
  return run;
}

}  // namespace textio
