#include <windows.h>

#include <cstring>

#include "platform/memory.h"

namespace platform {

// Large pages need the "lock pages in memory" privilege, which a console
// program is not given: small pages.
void* map_block(std::size_t length) {
  return ::VirtualAlloc(nullptr, length, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void unmap_block(void* block, std::size_t /*length*/) { ::VirtualFree(block, 0, MEM_RELEASE); }

// Windows cannot move pages from one mapping to another: copied.
void* grow_block(void* block, std::size_t length, std::size_t larger) {
  void* grown = map_block(larger);
  if (grown == nullptr) return nullptr;
  std::memcpy(grown, block, length);
  unmap_block(block, length);
  return grown;
}

}  // namespace platform
