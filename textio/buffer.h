#pragma once

#include <cstddef>
#include <cstring>
#include <memory>

namespace textio {

// A block of bytes that is not zeroed when allocated: reads and writes fill
// it, and zeroing a megabyte would cost every short run its page faults.
class Buffer {
 public:
  explicit Buffer(std::size_t size) : bytes_(std::make_unique_for_overwrite<char[]>(size)), size_(size) {}

  char* data() { return bytes_.get(); }
  const char* data() const { return bytes_.get(); }
  std::size_t size() const { return size_; }

  // Doubles the size, keeping the first `kept` bytes.
  void grow(std::size_t kept) {
    auto larger = std::make_unique_for_overwrite<char[]>(size_ * 2);
    std::memcpy(larger.get(), bytes_.get(), kept);
    bytes_ = std::move(larger);
    size_ *= 2;
  }

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t size_;
};

}  // namespace textio
