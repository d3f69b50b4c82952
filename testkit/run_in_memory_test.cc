/*
 * Checks that run_in_memory keeps the lines written before an input error and reports that error's
 * line and message, whatever the read size.
 */
#include "testkit/run_in_memory.h"

#include <gtest/gtest.h>

#include "textio/numbers.h"

namespace testkit {
namespace {

// Echoes integers until the end of input.
void echo_integers(textio::Input& in, textio::Output& out) {
  for (;;) {
    textio::Number<std::int64_t> number = textio::read_int64(in);
    if (number.status == textio::NumberStatus::end_of_input) return;
    // Any token that is neither an integer nor the end of input goes to reject, which throws the
    // InputError that run_in_memory catches.
    if (number.status != textio::NumberStatus::ok) textio::reject(in, "an integer");
    out.write_int(number.value);
    out.put('\n');
  }
}

TEST(RunInMemory, KeepsTheOutputWrittenBeforeAnInputError) {
  for (std::size_t chunk : {1U, 4U, 1U << 20}) {
    MemoryRun run = run_in_memory(echo_integers, "1 22\n333 x", chunk, 1);
    EXPECT_EQ("1\n22\n333\n", run.out);
    ASSERT_TRUE(run.error);
    EXPECT_EQ(2, run.error->where.line);
    EXPECT_EQ("expected an integer, found \"x\"", run.error->message);
  }
  MemoryRun clean = run_in_memory(echo_integers, "7\n");
  EXPECT_EQ("7\n", clean.out);
  EXPECT_FALSE(clean.error);
}

}  // namespace
}  // namespace testkit
