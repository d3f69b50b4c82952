/*
 * Checks binding on each allowed core: a fresh thread binds itself to the core, then reports the
 * core it runs on.
 */
#include "platform/cores.h"

#include <gtest/gtest.h>

#include <thread>

namespace platform {
namespace {

TEST(Cores, BindsTheCallingThreadToEachAllowedCore) {
  const std::vector<unsigned> allowed = allowed_cores();
  ASSERT_FALSE(allowed.empty());
  for (unsigned core : allowed) {
    // -2 is left if the bind is refused, so it differs from both any core and current_core's -1.
    int seen = -2;
    std::thread([core, &seen] {
      if (bind_this_thread(core)) seen = current_core();
    }).join();
    EXPECT_EQ(static_cast<int>(core), seen);
  }
}

}  // namespace
}  // namespace platform
