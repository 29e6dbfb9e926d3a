// Each fuzz target of fuzz/ over its seeds and a few hundred seeded variations of them, built
// without libFuzzer: the loaders' properties hold for the inputs the tree ships, and a target
// that no longer builds or runs shows here. scripts/fuzz runs them for real.
#include "tests/support/ToolRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class FuzzSmoke : public ::testing::TestWithParam<const char*> {};

TEST_P(FuzzSmoke, SeedsAndVariationsPassTheTarget) {
    const std::string name = GetParam();
    const auto run = Zelmora::Testing::RunTool(
        "fuzz-" + name, "--runs 300 " + std::string(SQUIRMIX_TEST_DIR) + "/../fuzz/corpus/" + name);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("replayed 30"), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzSmoke,
                         ::testing::Values("profile", "catalogue", "cloudvalues", "settings", "stringtables", "sounds"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
