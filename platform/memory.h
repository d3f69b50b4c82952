#pragma once

#include <cstddef>

namespace platform {

// Blocks of memory mapped on their own, `length` a whole number of huge
// pages (2 MB), on huge pages where the system gives them without asking
// for privileges (Linux's transparent huge pages; on Windows they need a
// privilege, so small pages). nullptr when there is no memory for them.
void* map_block(std::size_t length);
void unmap_block(void* block, std::size_t length);
// The block grown to `larger` bytes, its bytes kept: in place or by moving
// its pages where the system can, else copied. nullptr, the block left as
// it was, when there is no memory for it.
void* grow_block(void* block, std::size_t length, std::size_t larger);

}  // namespace platform
