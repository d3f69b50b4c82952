/*
 * Hands out fixed-size chunks carved from huge-page blocks, reusing given-back ones first, and
 * links them into key lists that grow a chunk at a time, join by relinking, and give all their
 * chunks back on clear. Blocks are freed only with the pool.
 */
#include "runmedian/chunks.h"

#include <new>

#include "numeric/unset_memory.h"

namespace runmedian {
namespace {

// Chunks come in blocks of a huge page: taking memory 4 KB at a time costs
// more than writing the keys into it.
constexpr std::size_t block_bytes = numeric::huge_page;
constexpr std::size_t chunks_per_block = block_bytes / sizeof(Chunk);

}  // namespace

ChunkPool::~ChunkPool() {
  for (void* block : blocks_) numeric::release_unset(block, block_bytes);
}

Chunk* ChunkPool::take() {
  if (free_ != nullptr) {
    Chunk* chunk = free_;
    free_ = chunk->next;
    chunk->next = nullptr;
    return chunk;
  }
  if (fresh_ == fresh_end_) {
    // Room is reserved before allocating, so that a failing push_back cannot lose the new block.
    blocks_.reserve(blocks_.size() + 1);
    void* block = numeric::allocate_unset(block_bytes);
    blocks_.push_back(block);
    fresh_ = static_cast<Chunk*>(block);
    fresh_end_ = fresh_ + chunks_per_block;
  }
  return new (fresh_++) Chunk;
}

void KeyList::grow(ChunkPool& pool) {
  Chunk* chunk = pool.take();
  if (tail != nullptr) {
    // A full tail gets its size here; close sets only the last chunk's.
    tail->size = Chunk::capacity;
    tail->next = chunk;
  } else {
    head = chunk;
  }
  tail = chunk;
  end = chunk->keys;
  limit = chunk->keys + Chunk::capacity;
}

void KeyList::join(KeyList& farther) {
  // The old tail stops being last, so its size must be set before linking.
  close();
  tail->next = farther.head;
  tail = farther.tail;
  end = farther.end;
  limit = farther.limit;
  count += farther.count;
  last = farther.last;
  outward = outward && farther.outward;
  farther = KeyList{};
}

void KeyList::clear(ChunkPool& pool) {
  for (Chunk* chunk = head; chunk != nullptr;) {
    Chunk* next = chunk->next;
    pool.give_back(chunk);
    chunk = next;
  }
  *this = KeyList{};
}

}  // namespace runmedian
