#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace runmedian {

// Keys held in no order, in lists of chunks of one size taken from a pool:
// a list of any length wastes at most the room left in its last chunk, two
// lists join without a copy, and a list read once gives its chunks back as
// it goes, for the lists being written.
struct Chunk {
  static constexpr std::size_t capacity = 510;  // a chunk is 4 KB

  Chunk* next = nullptr;
  std::size_t size = 0;  // of the last chunk of a list, set by KeyList::close
  std::uint64_t keys[capacity];
};

class ChunkPool {
 public:
  ChunkPool() = default;
  ~ChunkPool();
  ChunkPool(const ChunkPool&) = delete;
  ChunkPool& operator=(const ChunkPool&) = delete;

  // Throws std::bad_alloc.
  Chunk* take();
  void give_back(Chunk* chunk) {
    chunk->next = free_;
    free_ = chunk;
  }

 private:
  Chunk* free_ = nullptr;
  Chunk* fresh_ = nullptr;  // the chunks of the newest block not yet taken
  Chunk* fresh_end_ = nullptr;
  std::vector<void*> blocks_;
};

// A list of keys with their count, in the order they were appended, and
// whether they went outward all along: each key no nearer the middle than
// the one before (no smaller above the middle, no larger below it), so
// that the first keys are the nearest.
struct KeyList {
  Chunk* head = nullptr;
  Chunk* tail = nullptr;
  std::uint64_t* end = nullptr;  // where the next key goes, in tail
  std::uint64_t* limit = nullptr;
  std::uint64_t count = 0;
  std::uint64_t last = 0;
  bool outward = true;

  void append(std::uint64_t key, bool below, ChunkPool& pool) {
    if (end == limit) grow(pool);
    *end++ = key;
    bool onward = below ? key <= last : key >= last;
    outward = outward && (onward || count == 0);
    last = key;
    ++count;
  }
  // Sets the size of the last chunk, so that every chunk tells its own.
  void close() {
    if (tail != nullptr) tail->size = static_cast<std::size_t>(end - tail->keys);
  }
  // Appends `farther`'s keys after these, leaving it empty; both hold keys,
  // and `farther`'s lie beyond these, seen from the middle.
  void join(KeyList& farther);
  // Gives every chunk back; the list is then empty.
  void clear(ChunkPool& pool);

 private:
  void grow(ChunkPool& pool);
};

}  // namespace runmedian
