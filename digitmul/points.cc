/*
 * Gets unset room for `count` 32-bit points, from malloc below 2 MiB and otherwise as whole 2 MiB
 * pages on a 2 MiB boundary, advised toward huge pages.
 */
#include "digitmul/points.h"

#include <sys/mman.h>

#include <new>

namespace digitmul {

Points allocate_points(std::size_t count) {
  constexpr std::size_t huge_page = std::size_t{1} << 21;
  const std::size_t bytes = count * sizeof(std::uint32_t);
  void* room = nullptr;
  if (bytes < huge_page) {
    room = std::malloc(bytes);
  } else {
    // Rounds up to whole pages, as aligned_alloc takes a size that is a multiple of its alignment:
    // 3 MiB of points asks for 4 MiB.
    const std::size_t whole_pages = (bytes + huge_page - 1) / huge_page * huge_page;
    room = std::aligned_alloc(huge_page, whole_pages);
    // Only advice: without huge pages the points take small ones.
    if (room != nullptr) ::madvise(room, whole_pages, MADV_HUGEPAGE);
  }
  if (room == nullptr) throw std::bad_alloc();
  return Points(static_cast<std::uint32_t*>(room));
}

}  // namespace digitmul
