// Where the match's interface sits on a screen of any shape and interface size: the pause button,
// timer and best score in the top-left corner with the mode's goal under them, the score at the
// top's centre, the ranking in the top-right corner, the boost button in the corner of the boost
// side (the player's option), a fixed joystick in the other bottom corner with the minimap beside
// it, and the booster bar between the two bottom corners. Where a screen is too narrow the score
// moves under the timer and the bar rises over the corners; where one is too short the ranking and
// the minimap shrink, so that nothing covers anything else or leaves the screen. At 16:9 and the
// designed size everything sits where it was designed.
//
// Arrange is the plain rule (canvas units, origin bottom-left); the component applies it to the
// match's two canvases whenever the screen, the interface size or the options change.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/LayoutBox.h"

#include <glm/vec2.hpp>

namespace Zelmora::Engine {
class RectTransform;
}

namespace Zelmora::Game {

class IngameVirtualJoystick;

class MatchLayout : public Engine::Component {
public:
    // What the layout depends on.
    struct Shape {
        glm::vec2 canvas{1920.0f, 1080.0f};
        bool boostOnLeft = false;
        bool fixedJoystick = false;
        float joystickSize = 260.0f;  // the fixed joystick's diameter
        bool operator==(const Shape&) const = default;
    };
    using Box = Engine::LayoutBox;
    struct Placement {
        Box pause, timer, best, score, goal, backdrop, leaderboard, boost, joystick, minimap, boosters, banner;
        bool scoreOnTheLeft = false;  // the score left-aligned under the timer instead of centred on top
    };

    static Placement Arrange(const Shape& shape);
    // The smallest canvas the rule keeps apart and on the screen (a portrait screen 720 units wide,
    // a wide one 620 tall): the match's canvases grow with the interface size down to it.
    static constexpr glm::vec2 kMinimumCanvas{720.0f, 620.0f};

    // The elements it places (any may be missing).
    Engine::RectTransform* pause = nullptr;
    Engine::RectTransform* timer = nullptr;
    Engine::RectTransform* best = nullptr;
    Engine::RectTransform* score = nullptr;
    Engine::RectTransform* goal = nullptr;
    Engine::RectTransform* backdrop = nullptr;
    Engine::RectTransform* leaderboard = nullptr;
    Engine::RectTransform* boost = nullptr;
    IngameVirtualJoystick* joystick = nullptr;
    Engine::RectTransform* minimap = nullptr;
    Engine::RectTransform* boosters = nullptr;
    Engine::RectTransform* banner = nullptr;

    // Placed before the first frame is drawn, and again after any change.
    void LateUpdate() override;
    // Places everything for the shape now.
    void Apply(const Shape& shape);

private:
    Shape CurrentShape() const;
    Shape applied;
    bool placed = false;
    float joystickSize = 0.0f;  // the fixed joystick's size as built
};

}  // namespace Zelmora::Game
