// Frames for tests of the platform's service stand-ins (game services, local notifications):
// their answers come from the frame's task phase, so a test runs frames until a request answers.
#pragma once

#include "engine/core/Clock.h"
#include "engine/task/Task.h"
#include "engine/task/TaskScheduler.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace Zelmora::Engine::Testing {

inline void Frame() {
    Clock::BeginFrame(1.0f / 60.0f);
    TaskScheduler::Step();
}

// Runs frames until the request answers; one that never answers fails the test instead of
// hanging it.
template <typename T>
T Await(Task<T> task) {
    for (int i = 0; i < 10 && !task.IsCompleted(); ++i) Frame();
    EXPECT_TRUE(task.IsCompleted()) << "the request did not answer";
    if constexpr (std::is_void_v<T>) {
        if (task.IsCompleted()) task.Result();
    } else {
        if (!task.IsCompleted()) return T{};
        return task.Result();
    }
}

// Starts and ends each test with an empty task queue.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override { TaskScheduler::Reset(); }
    void TearDown() override { TaskScheduler::Reset(); }
};

}  // namespace Zelmora::Engine::Testing
