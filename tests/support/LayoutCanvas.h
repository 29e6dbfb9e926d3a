// A screen's canvas alone, for the tests of layout rules: its size in canvas units on a screen of
// any shape at any interface size, with no scene around it.
#pragma once

#include "engine/core/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceScale.h"

#include <gtest/gtest.h>

namespace Zelmora {

class LayoutCanvas : public ::testing::Test {
protected:
    // The canvas holds its layout down to this area (Canvas::minimumSize).
    explicit LayoutCanvas(glm::vec2 minimum) : minimum(minimum) {}
    void SetUp() override {
        Engine::SceneManager::Reset();
        canvas = Engine::Canvas::Create("Canvas", {1920.0f, 1080.0f}, 0.5f);
        canvas->minimumSize = minimum;
    }
    void TearDown() override {
        Engine::InterfaceScale::value = 1.0f;
        Engine::Input::Reset();
        Engine::SceneManager::Reset();
    }
    // The canvas on this screen at this interface size, fitted by width, height or a blend.
    glm::vec2 CanvasOn(glm::ivec2 screen, float interface, float match = 0.5f) {
        Engine::Input::SetScreenSize(screen);
        Engine::InterfaceScale::value = interface;
        canvas->matchWidthOrHeight = match;
        return canvas->size();
    }
    Engine::Canvas* canvas = nullptr;

private:
    glm::vec2 minimum;
};

}  // namespace Zelmora
