// Where the lucky wheel's full-screen panel puts its parts: the wheel with its title on the left
// and the side panel (the stock and the spin button) on the right, as designed for a wide screen;
// on a screen taller than wide, where that is drawn larger, the side panel under the wheel. The
// panel is then drawn as large as its area fits the screen (ScaleToFit), never larger.
//
// Arrange is the plain rule (canvas units); the component on the panel's root applies it when
// the canvas changes.
#pragma once

#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

#include <utility>
#include <vector>

namespace Zelmora::Engine {
class RectTransform;
class ScaleToFit;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class WheelLayout : public Engine::Component {
public:
    // The designed places about the panel's middle (canvas units).
    static constexpr glm::vec2 kWideArea{1920.0f, 1080.0f};
    static constexpr glm::vec2 kStackedArea{1100.0f, 2200.0f};
    static constexpr glm::vec2 kWheelAt{-300.0f, -40.0f};
    static constexpr glm::vec2 kSideAt{560.0f, -10.0f};
    static constexpr glm::vec2 kSideSize{620.0f, 900.0f};
    static constexpr float kTitleY = 440.0f;
    static constexpr glm::vec2 kStackedWheelAt{0.0f, 470.0f};
    static constexpr glm::vec2 kStackedSideAt{0.0f, -470.0f};

    struct Placement {
        bool stacked = false;
        glm::vec2 area{0.0f};
        // How far the wheel and its title move from their designed places, and where the side
        // panel's middle goes.
        glm::vec2 wheelShift{0.0f};
        glm::vec2 side{0.0f};
    };
    static Placement Arrange(glm::vec2 canvas);

    Engine::ScaleToFit* fit = nullptr;
    Engine::RectTransform* side = nullptr;
    // The wheel's parts (rim, lights, pieces, hub, pointer, title) at their designed places.
    std::vector<std::pair<Engine::RectTransform*, glm::vec2>> wheelParts;

    void LateUpdate() override;
    void Apply(glm::vec2 canvas);

private:
    glm::vec2 applied{0.0f};
};

}  // namespace Zelmora::Game
