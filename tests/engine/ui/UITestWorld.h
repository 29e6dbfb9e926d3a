// A headless interface world for the toolkit's tests: a 1920 x 1080 screen and a canvas at the
// same reference resolution (one canvas unit per pixel, so expected positions read plainly), an
// event system, and frames stepped by hand at 1/60 s.
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIResources.h"

#include <gtest/gtest.h>

namespace Zelmora::Engine {

class UITestWorld : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Reset();
        Clock::Reset();
        Input::Reset();
        Input::SetScreenSize({1920, 1080});
        UIResources::Reset();
        canvas = Canvas::Create("Canvas", {1920.0f, 1080.0f}, 0.5f);
        events = EventSystem::Create();
    }
    void TearDown() override {
        SceneManager::Reset();
        Input::Reset();
        UIResources::Reset();
    }

    // One frame: input for it is injected by `inject`, then the scene's phases run.
    template <typename F>
    void Frame(F inject) {
        Clock::BeginFrame(1.0f / 60.0f);
        Input::BeginFrame();
        inject();
        SceneManager::ProcessLoads();
        SceneManager::RunStarts();
        SceneManager::RunUpdate();
        SceneManager::RunLateUpdate();
        SceneManager::FlushDestroyed();
    }
    void Frame() {
        Frame([] {});
    }
    // A finger pressed at one point and lifted at another over the given frames in between.
    void Swipe(glm::vec2 from, glm::vec2 to, int moveFrames = 6, int finger = 0) {
        Frame([&] { Input::InjectTouch(finger, from, TouchPhase::Began); });
        for (int i = 1; i <= moveFrames; ++i)
            Frame([&] { Input::InjectTouch(finger, from + (to - from) * (float(i) / moveFrames), TouchPhase::Moved); });
        Frame([&] { Input::InjectTouch(finger, to, TouchPhase::Ended); });
    }
    void TouchTap(glm::vec2 at, int finger = 0) {
        Frame([&] { Input::InjectTouch(finger, at, TouchPhase::Began); });
        Frame([&] { Input::InjectTouch(finger, at, TouchPhase::Ended); });
    }

    // A child rectangle of the canvas, at canvas point `center` (canvas y up, origin bottom-left).
    RectTransform* Box(const char* name, glm::vec2 center, glm::vec2 size, Transform* parent = nullptr) {
        RectTransform* rt = RectTransform::Create(name, parent ? parent : &canvas->transform());
        if (!parent) rt->Place({0.0f, 0.0f}, center, size);
        else rt->Place({0.5f, 0.5f}, center, size);
        return rt;
    }
    // Screen pixels (y down) of a canvas point.
    static glm::vec2 Screen(glm::vec2 canvasPoint) { return {canvasPoint.x, 1080.0f - canvasPoint.y}; }

    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
};

}  // namespace Zelmora::Engine
