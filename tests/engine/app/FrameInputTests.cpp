/*
 * Feeds touches and a key press to a headless driver between frames and checks what a component's
 * Update then reads from Input, with one recorded entry per touch and frame.
 */
#include "engine/app/HeadlessDriver.h"
#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Zelmora::Engine;

namespace {

// Writes down what the game sees of input in its update.
class InputProbe : public Component {
public:
    std::vector<TouchPhase> phases;
    int keyDowns = 0;
    int keyUps = 0;
    void Update() override {
        for (const Touch& t : Input::Touches()) phases.push_back(t.phase);
        keyDowns += Input::GetKeyDown(Key::Space) ? 1 : 0;
        keyUps += Input::GetKeyUp(Key::Space) ? 1 : 0;
    }
};

TEST(FrameInput, InjectedBetweenFramesIsSeenByTheNextUpdateInItsOwnPhase) {
    HeadlessDriver driver(false);
    ASSERT_TRUE(driver.ok());
    auto* probe = GameObject::Create("probe")->AddComponent<InputProbe>();
    driver.RunFrames(1);
    driver.Touch(0, {100, 100}, TouchPhase::Began);
    driver.RunFrames(2);
    driver.Touch(0, {140, 100}, TouchPhase::Moved);
    driver.RunFrames(1);
    driver.Touch(0, {140, 100}, TouchPhase::Ended);
    driver.RunFrames(2);
    // Five frames ran from Began on, yet four entries are expected: the second frame after Ended
    // must see no touch.
    EXPECT_EQ(probe->phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved,
                                                      TouchPhase::Ended}));
    driver.PressKey(Key::Space);
    driver.RunFrames(1);
    // One PressKey gives both edges, and a single frame must show Update the down and the up.
    EXPECT_EQ(probe->keyDowns, 1);
    EXPECT_EQ(probe->keyUps, 1);
}

}  // namespace
