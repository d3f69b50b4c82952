#include "numeric/unset_memory.h"

#include <sys/mman.h>

namespace numeric {

void* allocate_unset(std::size_t bytes) {
  constexpr std::size_t huge_page = std::size_t{1} << 21;
  void* room = nullptr;
  if (bytes < huge_page / 2) {
    room = std::malloc(bytes == 0 ? 1 : bytes);
  } else {
    const std::size_t whole_pages = (bytes + huge_page - 1) / huge_page * huge_page;
    room = std::aligned_alloc(huge_page, whole_pages);
    // Only advice: without huge pages the block takes small ones.
    if (room != nullptr) ::madvise(room, whole_pages, MADV_HUGEPAGE);
  }
  if (room == nullptr) throw std::bad_alloc();
  return room;
}

}  // namespace numeric
