#include "numeric/unset_memory.h"

#include <sys/mman.h>

#include "numeric/divide_up.h"

namespace numeric {

void* allocate_unset(std::size_t bytes) {
  void* room = nullptr;
  if (bytes < least_on_huge_pages) {
    room = std::malloc(bytes == 0 ? 1 : bytes);
  } else {
    const std::size_t whole_pages = round_up(bytes, huge_page);
    room = std::aligned_alloc(huge_page, whole_pages);
    // Only advice: without huge pages the block takes small ones.
    if (room != nullptr) ::madvise(room, whole_pages, MADV_HUGEPAGE);
  }
  if (room == nullptr) throw std::bad_alloc();
  return room;
}

}  // namespace numeric
