// The once-a-second line of `--stats`: it counts the frames of each second, their mean and
// worst time, and says nothing before a second has passed.
#include "engine/app/FrameStats.h"

#include <gtest/gtest.h>

namespace Zelmora::Engine {
namespace {

TEST(FrameStats, ASecondOfFramesGivesOneLineOfRateMeanAndWorst) {
    FrameStats stats;
    double now = 100.0;
    EXPECT_FALSE(stats.Count(0.004, now)) << "the first frame opens the period";
    int lines = 0;
    std::string line;
    // 60 frames in the second, all of 4 ms but one of 10 ms.
    for (int i = 1; i <= 60; ++i) {
        now += 1.0 / 60.0;
        if (auto printed = stats.Count(i == 30 ? 0.010 : 0.004, now + (i == 60 ? 1e-9 : 0.0))) {
            ++lines;
            line = *printed;
        }
    }
    ASSERT_EQ(lines, 1);
    EXPECT_NE(line.find("60.0 fps"), std::string::npos) << line;
    EXPECT_NE(line.find("mean 4.10 ms"), std::string::npos) << line;
    EXPECT_NE(line.find("worst 10.00 ms"), std::string::npos) << line;
    EXPECT_NE(line.find("cpu "), std::string::npos) << line;

    // The next second starts afresh: a slow second reads slow.
    const double second = now + 1e-9;
    for (int i = 1; i <= 20; ++i)
        if (auto printed = stats.Count(0.05, second + i * 0.05 + 1e-6)) line = *printed;
    EXPECT_NE(line.find("20.0 fps"), std::string::npos) << line;
    EXPECT_NE(line.find("worst 50.00 ms"), std::string::npos) << line;
}

}  // namespace
}  // namespace Zelmora::Engine
