#pragma once

#include <cstddef>
#include <string_view>

namespace textio {

// A block of bytes that is not zeroed when allocated: reads and writes fill
// it, and zeroing a megabyte would cost every short run its page faults.
// A long block is mapped on its own, on huge pages where the system offers
// them, and grows in place or by moving its pages, never by copying them:
// a token of hundreds of megabytes is read into memory touched only once.
class Buffer {
 public:
  explicit Buffer(std::size_t size);
  ~Buffer();
  Buffer(Buffer&& other) noexcept;
  Buffer& operator=(Buffer&& other) noexcept;
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;

  // The `size` bytes at `bytes`, inside a block that outlives the buffer:
  // they are not freed with it, and growing moves them to a block of its
  // own.
  static Buffer within(char* bytes, std::size_t size);

  char* data() { return bytes_; }
  const char* data() const { return bytes_; }
  std::size_t size() const { return size_; }

  // Doubles the size, keeping the first `kept` bytes.
  void grow(std::size_t kept);

 private:
  Buffer() = default;
  void release();

  char* bytes_ = nullptr;
  std::size_t size_ = 0;
  std::size_t mapped_ = 0;  // bytes mapped, or 0 for a block from malloc
  bool owned_ = true;
};

// Bytes that grow as more are added, in a Buffer.
struct Bytes {
  Buffer buffer{1};
  std::size_t length = 0;

  void append(std::string_view more);
  std::string_view view() const { return {buffer.data(), length}; }
};

}  // namespace textio
