#pragma once

#include <cstddef>
#include <cstdint>

#include "numeric/cpu.h"

namespace textio {

// Passes over bytes to the ones that are not whitespace (is_space), a block
// of bytes at a time: for input whose tokens are single bytes, which may be
// apart by whitespace of any kind and length or not apart at all. Every
// byte that is not whitespace counts, control bytes and bytes from 0x80 on
// too.

// Where a pass stopped: the first byte it did not pass, the bytes that are
// not whitespace among those it passed, and the newlines among them
// (counted by gather only).
struct NonspacePass {
  const char* stop;
  std::uint64_t found;
  std::size_t newlines;
};

struct NonspaceKernels {
  // Copies to `to`, in order, the bytes of [begin, end) that are not
  // whitespace, `most` at most (`to` has room for `most`): stops just after
  // the `most`th, or at `end`.
  NonspacePass (*gather)(const char* begin, const char* end, char* to, std::size_t most);
  // Passes the bytes of [begin, end) up to just after the `most`th that is
  // not whitespace, or all of them when they hold fewer.
  NonspacePass (*skip)(const char* begin, const char* end, std::uint64_t most);
};

// The kernels of `level`, which must be a level this processor runs: blocks
// of 32 and 64 bytes in vector registers from avx2 on; else the gather
// takes eight bytes in a word and the skip counts blocks of 64 in a plain
// loop that compilers turn into vector code.
const NonspaceKernels& nonspace_kernels_for(numeric::CpuLevel level);

// The skip of the chosen level.
inline NonspacePass skip_nonspace(const char* begin, const char* end, std::uint64_t most) {
  return nonspace_kernels_for(numeric::chosen_cpu_level()).skip(begin, end, most);
}

}  // namespace textio
