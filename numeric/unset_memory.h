#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace numeric {

inline constexpr std::size_t huge_page = std::size_t{1} << 21;
// Blocks this long and longer go on huge pages; shorter ones come from
// new, whose heap keeps them for the next. Even a block of an eighth of a
// huge page, filled at once, faults in faster as one huge page than as
// small ones: the limbs and product of a pair of 10^6-digit operands take
// 0.5 to 1 MB each.
inline constexpr std::size_t least_on_huge_pages = huge_page / 8;

// A mapping of `length` bytes (a whole number of huge pages), on huge pages
// where the system offers them, to be given back with
// platform::unmap_block. Throws std::bad_alloc.
void* map_huge_pages(std::size_t length);

// `bytes` of memory, not set to anything, to be given back with
// release_unset. Blocks of a quarter megabyte or more come on huge pages
// where the system offers them: fresh memory taken 4 KB at a time can cost
// more than the work done on it (a long product, hexwalk's table of
// lines). Throws std::bad_alloc.
void* allocate_unset(std::size_t bytes);

// Gives back a block of `bytes` from allocate_unset.
void release_unset(void* room, std::size_t bytes);

// Makes the elements of a new vector without setting them: a vector of n
// elements leaves them unset, for they are filled afterwards, often in
// chunks on all cores, and setting them first would be a pass over them on
// one.
template <class T>
struct UnsetAllocator {
  using value_type = T;

  UnsetAllocator() = default;
  template <class U>
  explicit UnsetAllocator(const UnsetAllocator<U>& /*other*/) {}

  T* allocate(std::size_t count) { return static_cast<T*>(allocate_unset(count * sizeof(T))); }
  void deallocate(T* at, std::size_t count) { release_unset(at, count * sizeof(T)); }
  template <class U, class... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
  template <class U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <class U>
  bool operator==(const UnsetAllocator<U>& /*other*/) const {
    return true;
  }
};

}  // namespace numeric
