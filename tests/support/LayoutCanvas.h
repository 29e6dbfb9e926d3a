// A screen's canvas alone, for the tests of the game's layout rules: its size in canvas units on a screen of
// any shape at any interface size, with no scene around it.
#pragma once

#include "engine/core/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceScale.h"
#include "game/Scripts/CanvasScalerAdjuster.h"

#include <gtest/gtest.h>

namespace Zelmora {

class LayoutCanvas : public ::testing::Test {
protected:
    // Screens of every shape a layout rule must hold on: 16:9, 4:3, 21:9 and wider, portrait
    // phones, a square and a tall tablet.
    static constexpr glm::ivec2 kScreens[] = {{1280, 720}, {1920, 1080}, {1024, 768}, {1680, 720}, {2560, 1080}, {540, 720},
                                              {720, 1280}, {1080, 2400}, {800, 800},  {3840, 1080}, {2048, 1536}};

    // The canvas holds its layout down to this area (Canvas::minimumSize), or to the alternative.
    explicit LayoutCanvas(glm::vec2 minimum, glm::vec2 alternative = glm::vec2(0.0f)) : minimum(minimum), alternative(alternative) {}
    void SetUp() override {
        Engine::SceneManager::Reset();
        canvas = Engine::Canvas::Create("Canvas", {1920.0f, 1080.0f}, 0.5f);
        canvas->minimumSize = minimum;
        canvas->alternativeMinimumSize = alternative;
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
    // The same for a game screen's canvas, fitted to the screen's shape as the screens fit it.
    glm::vec2 ScreenCanvasOn(glm::ivec2 screen, float interface) {
        const Game::CanvasScalerAdjuster fit;
        const float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
        return CanvasOn(screen, interface, aspect >= fit.threshold ? fit.wideMatch : fit.tallMatch);
    }
    // How much larger than at 100 % the screen's canvas draws its parts at this interface size.
    float Growth(glm::ivec2 screen, float interface = 1.5f) {
        ScreenCanvasOn(screen, 1.0f);
        const float designed = canvas->scaleFactor();
        ScreenCanvasOn(screen, interface);
        return canvas->scaleFactor() / designed;
    }
    Engine::Canvas* canvas = nullptr;

private:
    glm::vec2 minimum;
    glm::vec2 alternative;
};

}  // namespace Zelmora
