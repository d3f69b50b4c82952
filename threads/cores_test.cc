#include "threads/cores.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace threads {
namespace {

struct HelperRow {
  std::vector<unsigned> allowed;
  int caller;
  std::size_t helpers;
  std::vector<unsigned> cores;  // of helpers 1, 2, ...; empty when left free
};

TEST(Cores, GivesEachHelperAnAllowedCoreOfItsOwnAfterTheCallers) {
  const std::vector<HelperRow> rows = {
      {{0, 1, 2, 3}, 0, 3, {1, 2, 3}},
      {{0, 1, 2, 3}, 2, 3, {3, 0, 1}},
      {{0, 1, 2, 3}, 1, 2, {2, 3}},
      // Cores the process may not use are skipped, and an unknown caller
      // counts as on the first core allowed.
      {{2, 5, 7}, 5, 2, {7, 2}},
      {{2, 5, 7}, -1, 1, {5}},
      {{2, 5, 7}, 4, 2, {5, 7}},
      // No fewer helpers than cores: every helper is left free.
      {{0, 1}, 0, 2, {}},
      {{0, 1}, 1, 3, {}},
      {{}, -1, 1, {}},
  };
  for (const HelperRow& row : rows) {
    std::vector<unsigned> cores;
    for (unsigned member = 1; member <= row.helpers; ++member) {
      if (std::optional<unsigned> core = core_of_helper(row.allowed, row.caller, member, row.helpers)) {
        cores.push_back(*core);
      }
    }
    EXPECT_EQ(row.cores, cores) << "caller on " << row.caller << ", " << row.helpers << " helpers";
  }
}

TEST(Cores, CountsAtLeastOneCore) { EXPECT_GE(available_cores(), 1u); }

}  // namespace
}  // namespace threads
