#include "textio/workers.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>

namespace textio {
namespace {

struct Tally {
  std::array<std::atomic<int>, 4> runs{};
};

void count_run(void* tally, unsigned member) { static_cast<Tally*>(tally)->runs.at(member).fetch_add(1); }

// Every helper runs the body once a call, and the caller learns when they
// all have; the caller's own number is never run for it.
TEST(Crew, RunsEachHelperOnceACall) {
  for (unsigned helpers : {0U, 1U, 3U}) {
    Tally tally;
    Crew crew(helpers, count_run, &tally);
    EXPECT_FALSE(crew.started());
    for (int call = 1; call <= 5; ++call) {
      crew.call_in();
      crew.wait_until_idle();
      EXPECT_EQ(0, tally.runs[0].load()) << helpers << " helpers";
      for (unsigned member = 1; member <= helpers; ++member)
        EXPECT_EQ(call, tally.runs.at(member).load()) << helpers << " helpers, member " << member;
    }
    EXPECT_TRUE(crew.started());
  }
}

}  // namespace
}  // namespace textio
