// Windows's heap takes one lock for each allocation, on which threads that
// allocate side by side wait by turns: under wine, through the kernel, many
// times slower than the work between. Each thread takes the blocks of new
// from a heap of its own instead, and a block records its heap in front of
// it, so that whichever thread deletes it gives it back there.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <new>

namespace {

// Keeps the block behind it aligned as new's blocks must be.
constexpr std::size_t header = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
static_assert(header >= sizeof(HANDLE));

// The thread's heap, kept in a slot of the system's own thread storage:
// the compiler's thread_local goes through the threads library, which
// takes a lock on each look-up. A heap is never destroyed, as its blocks
// may outlive the thread.
HANDLE own_heap() {
  static const DWORD slot = ::TlsAlloc();
  if (slot == TLS_OUT_OF_INDEXES) return ::GetProcessHeap();
  auto heap = static_cast<HANDLE>(::TlsGetValue(slot));
  if (heap == nullptr) {
    heap = ::HeapCreate(0, 0, 0);
    if (heap == nullptr) return nullptr;
    ::TlsSetValue(slot, heap);
  }
  return heap;
}

void* allocate(std::size_t size) noexcept {
  HANDLE heap = own_heap();
  if (heap == nullptr || size > SIZE_MAX - header) return nullptr;
  auto* block = static_cast<char*>(::HeapAlloc(heap, 0, size + header));
  if (block == nullptr) return nullptr;
  *reinterpret_cast<HANDLE*>(block) = heap;
  return block + header;
}

void* allocate_or_throw(std::size_t size) {
  for (;;) {
    if (void* room = allocate(size)) return room;
    std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

void release(void* room) noexcept {
  if (room == nullptr) return;
  char* block = static_cast<char*>(room) - header;
  ::HeapFree(*reinterpret_cast<HANDLE*>(block), 0, block);
}

}  // namespace

void* operator new(std::size_t size) { return allocate_or_throw(size); }
void* operator new[](std::size_t size) { return allocate_or_throw(size); }
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept { return allocate(size); }
void operator delete(void* room) noexcept { release(room); }
void operator delete[](void* room) noexcept { release(room); }
void operator delete(void* room, std::size_t /*size*/) noexcept { release(room); }
void operator delete[](void* room, std::size_t /*size*/) noexcept { release(room); }
void operator delete(void* room, const std::nothrow_t& /*tag*/) noexcept { release(room); }
void operator delete[](void* room, const std::nothrow_t& /*tag*/) noexcept { release(room); }
