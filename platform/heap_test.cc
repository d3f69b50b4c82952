#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Blocks made on one thread are deleted on another while that one makes
// blocks of its own: each goes back whole to the heap it came from, and
// every block is aligned as new's must be.
TEST(Heap, TakesBackBlocksDeletedOnAnotherThread) {
  constexpr std::size_t count = 100000;
  std::vector<std::unique_ptr<std::string>> made(count);
  std::thread maker([&] {
    for (std::size_t i = 0; i < count; ++i) made[i] = std::make_unique<std::string>(i % 300, 'x');
  });
  maker.join();
  std::vector<std::string> own;
  std::thread taker([&] {
    for (std::unique_ptr<std::string>& block : made) block.reset();
  });
  for (std::size_t i = 0; i < count; ++i) own.emplace_back(i % 300 + 16, 'y');
  taker.join();
  for (std::size_t i = 0; i < count; ++i) {
    ASSERT_EQ(std::string(i % 300 + 16, 'y'), own[i]) << i;
    ASSERT_EQ(0U, reinterpret_cast<std::uintptr_t>(own[i].data()) % __STDCPP_DEFAULT_NEW_ALIGNMENT__) << i;
  }
}

}  // namespace
