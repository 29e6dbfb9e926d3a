// Where the missions screen's parts sit on a screen of any shape and interface size. Where the
// screen is wide the list (the day's missions, or the achievements) stands left with its two tabs
// over it and the reward panel right of it, as designed; where it is narrow or taller than wide the
// reward panel stands under the list, centred, or beside the back button at the bottom-left when
// the height is short, the tabs under the currency bar and the achievements' list taking the
// height the stack leaves. Short and wide where side by side does not hold (a larger interface on
// a landscape screen), the list stands right and the reward panel, drawn smaller, over the back
// button. Where neither holds at the designed size, the one that is drawn larger
// is drawn as small as the room asks. At 16:9 and the designed size everything sits where it was
// designed.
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

class MissionScene;

class MissionLayout : public ScreenLayout {
public:
    using Box = Engine::LayoutBox;
    struct Placement {
        std::array<Box, 2> tabs;
        // The marker's height and size under the chosen tab (it takes that tab's x).
        Box marker;
        // The missions' rows and the achievements' list share this place.
        Box content;
        Box reward;
        Box back;
        bool stacked = false;
        // The list at the right and the reward panel, drawn smaller, over the back button.
        bool compact = false;
    };
    // The parts' designed sizes (the screen builds them so; the rule only places them).
    static constexpr glm::vec2 kTabSize{440.0f, 90.0f};
    static constexpr glm::vec2 kMarkerSize{380.0f, 12.0f};
    static constexpr glm::vec2 kListSize{1100.0f, 600.0f};
    static constexpr glm::vec2 kRewardSize{620.0f, 790.0f};
    // The smallest canvases the two arrangements hold in at the designed size: side by side and
    // stacked (the canvas grows with the interface size as far as the roomier allows).
    static constexpr glm::vec2 kSideBySideMinimum{1870.0f, 1040.0f};
    static constexpr glm::vec2 kStackedMinimum{1180.0f, 1723.0f};
    // The compact arrangement's (the canvas's least area where it is wide): the list as designed
    // reaching down beside the back button, and left of it the reward panel no narrower than the
    // back button.
    static constexpr glm::vec2 kCompactMinimum{1580.0f, 903.0f};

    // With the achievements tab chosen (its list may grow taller than the day's rows).
    static Placement Arrange(glm::vec2 canvas, float bar = TopBar::kDesignedHeight, bool achievements = false);

    MissionScene* scene = nullptr;
    std::array<Engine::RectTransform*, 2> tabs{};
    Engine::RectTransform* marker = nullptr;
    std::array<Engine::RectTransform*, 2> contents{};
    Engine::RectTransform* reward = nullptr;
    Engine::RectTransform* back = nullptr;

    void LateUpdate() override;
    void Apply(glm::vec2 canvas, float bar) override;

private:
    bool ShowsAchievements() const;
    bool appliedAchievements = false;
};

}  // namespace Zelmora::Game
