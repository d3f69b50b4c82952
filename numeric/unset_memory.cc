#include "numeric/unset_memory.h"

#include <array>
#include <mutex>
#include <new>

#include "numeric/divide_up.h"
#include "platform/memory.h"

namespace numeric {
namespace {

// Mappings of huge pages given back, kept for a block of the same length:
// a run of long products gives back and takes anew blocks of the same few
// lengths, and memory taken anew can cost more than the work done on it.
// malloc keeps such blocks for a while without reusing them, so that each
// product of a run took fresh memory.
class KeptMappings {
 public:
  void* take(std::size_t length) {
    const std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < count_; ++i) {
      if (kept_[i].length != length) continue;
      void* room = kept_[i].room;
      kept_[i] = kept_[--count_];
      bytes_ -= length;
      return room;
    }
    return nullptr;
  }
  // False when the mapping is not kept, as the cache is full.
  bool keep(void* room, std::size_t length) {
    const std::lock_guard lock(mutex_);
    if (count_ == kept_.size() || bytes_ + length > most_bytes) return false;
    kept_[count_++] = {room, length};
    bytes_ += length;
    return true;
  }

 private:
  static constexpr std::size_t most_bytes = std::size_t{64} << 20;
  struct Mapping {
    void* room;
    std::size_t length;
  };
  std::mutex mutex_;
  std::array<Mapping, 16> kept_{};
  std::size_t count_ = 0, bytes_ = 0;
};

KeptMappings kept_mappings;

}  // namespace

void* map_huge_pages(std::size_t length) {
  void* room = platform::map_block(length);
  if (room == nullptr) throw std::bad_alloc();
  return room;
}

void* allocate_unset(std::size_t bytes) {
  if (bytes < least_on_huge_pages) return ::operator new(bytes);
  const std::size_t length = round_up(bytes, huge_page);
  if (void* room = kept_mappings.take(length)) return room;
  return map_huge_pages(length);
}

void release_unset(void* room, std::size_t bytes) {
  if (bytes < least_on_huge_pages) {
    ::operator delete(room);
    return;
  }
  const std::size_t length = round_up(bytes, huge_page);
  if (!kept_mappings.keep(room, length)) platform::unmap_block(room, length);
}

}  // namespace numeric
