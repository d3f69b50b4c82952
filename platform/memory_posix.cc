/*
 * Blocks are anonymous private mappings; grow_block uses mremap, which may move the pages, so
 * callers must take the address it returns.
 */
#include <sys/mman.h>

#include "platform/memory.h"

namespace platform {

void* map_block(std::size_t length) {
  void* block = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) return nullptr;
  // Only advice: without huge pages the block takes small ones.
  ::madvise(block, length, MADV_HUGEPAGE);
  return block;
}

void unmap_block(void* block, std::size_t length) { ::munmap(block, length); }

void* grow_block(void* block, std::size_t length, std::size_t larger) {
  void* moved = ::mremap(block, length, larger, MREMAP_MAYMOVE);
  // On failure mremap leaves the old mapping in place, so the block stays usable.
  if (moved == MAP_FAILED) return nullptr;
  ::madvise(moved, larger, MADV_HUGEPAGE);
  return moved;
}

}  // namespace platform
