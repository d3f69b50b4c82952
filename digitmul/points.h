#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

namespace digitmul {

// `bytes` of memory, not set to anything, to be given back with std::free.
// Long blocks come on huge pages where the system offers them: a product of
// 10^8 digits fills about a gigabyte of fresh memory, and taking it 4 KB at
// a time cost a third of the product's time here. Throws std::bad_alloc.
void* allocate_unset(std::size_t bytes);

// Makes the elements of a new vector without setting them: a vector of n
// elements leaves them unset, for the long ones are filled in chunks on all
// cores, and setting them first would be a pass over them on one.
template <class T>
struct UnsetAllocator {
  using value_type = T;

  UnsetAllocator() = default;
  template <class U>
  explicit UnsetAllocator(const UnsetAllocator<U>& /*other*/) {}

  T* allocate(std::size_t count) { return static_cast<T*>(allocate_unset(count * sizeof(T))); }
  void deallocate(T* at, std::size_t /*count*/) { std::free(at); }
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

struct FreePoints {
  void operator()(std::uint32_t* points) const { std::free(points); }
};

// Room for the points of a transform, not set to anything.
using Points = std::unique_ptr<std::uint32_t[], FreePoints>;

inline Points allocate_points(std::size_t count) {
  return Points(static_cast<std::uint32_t*>(allocate_unset(count * sizeof(std::uint32_t))));
}

}  // namespace digitmul
