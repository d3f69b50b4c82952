/*
 * Buffer owns a block from malloc, or, at least_on_huge_pages bytes, a mapping rounded up to whole
 * huge pages; `within` wraps bytes it does not own. release frees the way owned_ and mapped_
 * choose, moves hand the block over and leave the source empty and owned, and grow doubles the
 * size by growing the mapping or by copying into a new Buffer.
 */
#include "textio/buffer.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "numeric/divide_up.h"
#include "numeric/unset_memory.h"
#include "platform/memory.h"

namespace textio {

using numeric::huge_page;

Buffer::Buffer(std::size_t size) : size_(size) {
  if (size >= numeric::least_on_huge_pages) {
    mapped_ = numeric::round_up(size, huge_page);
    bytes_ = static_cast<char*>(numeric::map_huge_pages(mapped_));
    return;
  }
  // Asking for at least 1 byte lets a null result mean failure alone.
  bytes_ = static_cast<char*>(std::malloc(size == 0 ? 1 : size));
  if (bytes_ == nullptr) throw std::bad_alloc();
}

Buffer Buffer::within(char* bytes, std::size_t size) {
  Buffer buffer;
  buffer.bytes_ = bytes;
  buffer.size_ = size;
  buffer.owned_ = false;
  return buffer;
}

Buffer::~Buffer() { release(); }

Buffer::Buffer(Buffer&& other) noexcept
    : bytes_(std::exchange(other.bytes_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, 0)),
      owned_(std::exchange(other.owned_, true)) {}

Buffer& Buffer::operator=(Buffer&& other) noexcept {
  // Without the check, a self-move would release the block before taking it.
  if (this != &other) {
    release();
    bytes_ = std::exchange(other.bytes_, nullptr);
    size_ = std::exchange(other.size_, 0);
    mapped_ = std::exchange(other.mapped_, 0);
    owned_ = std::exchange(other.owned_, true);
  }
  return *this;
}

void Buffer::release() {
  // A borrowed block is only forgotten; resetting owned_ lets a later move or growth own its new
  // block.
  if (!owned_) {
    owned_ = true;
  } else if (mapped_ != 0) {
    platform::unmap_block(bytes_, mapped_);
  } else {
    std::free(bytes_);
  }
  bytes_ = nullptr;
}

void Buffer::grow(std::size_t kept) {
  std::size_t larger = size_ * 2;
  if (mapped_ != 0) {
    std::size_t length = numeric::round_up(larger, huge_page);
    // The pages move without copying, and mapped_ follows the rounded length while size_ is the
    // exact double.
    void* moved = platform::grow_block(bytes_, mapped_, length);
    if (moved == nullptr) throw std::bad_alloc();
    bytes_ = static_cast<char*>(moved);
    mapped_ = length;
    size_ = larger;
    return;
  }
  // Borrowed and malloc blocks alike are copied into a new block, which is mapped if the doubled
  // size crosses the line; the move assignment then frees the old one, or leaves it when borrowed.
  Buffer grown(larger);
  std::memcpy(grown.data(), bytes_, kept);
  *this = std::move(grown);
}

void Bytes::append(std::string_view more) {
  while (buffer.size() - length < more.size()) buffer.grow(length);
  std::memcpy(buffer.data() + length, more.data(), more.size());
  length += more.size();
}

}  // namespace textio
