// Where the ranking's parts sit on a screen of any height: the tabs right under the currency bar,
// the player's own row right over the back button and the countdown, and the list between them,
// as tall as the screen leaves it, so a tall screen shows more rows instead of empty space. At
// 16:9 and the designed size everything sits where it was designed. The width stays as designed,
// centred (the canvas is kept wide enough for it).
//
// Arrange is the plain rule (canvas units, origin bottom-left, the currency bar's height over the
// screen given); the component applies it (ScreenLayout).
#pragma once

#include "engine/ui/LayoutBox.h"
#include "game/Scripts/Panels/TopBar.h"
#include "game/Scripts/Scenes/ScreenLayout.h"

#include <glm/vec2.hpp>

#include <array>

namespace Zelmora::Engine {
class RectTransform;
}

namespace Zelmora::Game {

class RankScene;

class RankLayout : public ScreenLayout {
public:
    using Box = Engine::LayoutBox;
    static constexpr int kTabs = 3;
    struct Placement {
        std::array<Box, kTabs> tabs;
        // The marker's height and size under the chosen tab (it takes that tab's x).
        Box marker;
        Box well, list, player;
    };

    // The parts' designed sizes (the screen builds them so; the rule only places them): the
    // list's height at 16:9.
    static constexpr glm::vec2 kTabSize{410.0f, 90.0f};
    static constexpr glm::vec2 kMarkerSize{350.0f, 12.0f};
    static constexpr glm::vec2 kListSize{1320.0f, 490.0f};
    static constexpr float kWellMargin = 18.0f;  // the recess around the list

    static Placement Arrange(glm::vec2 canvas, float bar = TopBar::kDesignedHeight);

    RankScene* scene = nullptr;
    std::array<Engine::RectTransform*, kTabs> tabs{};
    Engine::RectTransform* marker = nullptr;
    Engine::RectTransform* well = nullptr;
    Engine::RectTransform* list = nullptr;
    Engine::RectTransform* spinner = nullptr;
    Engine::RectTransform* player = nullptr;
    Engine::RectTransform* noScore = nullptr;

    void Apply(glm::vec2 canvas, float bar) override;
};

}  // namespace Zelmora::Game
