// Where the menu's parts sit on a screen of any shape and interface size: the player's card in the
// top-left corner with the side tiles under it (one column, or two where the screen is too short),
// the collection's tiles down the right edge, and the title, the demo worm and the play button
// between them, or under both columns where that leaves them larger. The middle is drawn smaller
// only as far as the room asks. At 16:9 and the designed size everything sits where it was designed.
//
// Arrange is the plain rule (menu canvas units, origin bottom-left); the component applies it
// whenever the screen or the interface size changes.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/LayoutBox.h"

#include <glm/vec2.hpp>

#include <array>

namespace Zelmora::Engine {
class RectTransform;
}

namespace Zelmora::Game {

class PlayButtonAnimator;

class MenuLayout : public Engine::Component {
public:
    using Box = Engine::LayoutBox;
    struct Placement {
        Box card, title, worm, play;
        std::array<Box, 4> sideButtons;
        std::array<Box, 3> tiles;
        int sideColumns = 1;
    };
    static constexpr int kSideButtonCount = 4;
    static constexpr int kTileCount = 3;
    // The smallest menu canvas the rule keeps apart and on the screen.
    static constexpr glm::vec2 kMinimumCanvas{1100.0f, 620.0f};

    static Placement Arrange(glm::vec2 canvas);

    Engine::RectTransform* sideColumn = nullptr;
    std::array<Engine::RectTransform*, kSideButtonCount> sideButtons{};
    std::array<Engine::RectTransform*, kTileCount> tiles{};
    Engine::RectTransform* title = nullptr;
    Engine::RectTransform* worm = nullptr;
    Engine::RectTransform* play = nullptr;
    PlayButtonAnimator* playAnimator = nullptr;

    void LateUpdate() override;
    void Apply(glm::vec2 canvas);

private:
    glm::vec2 applied{0.0f};
};

}  // namespace Zelmora::Game
