// The player's card in the menu's top-left corner: the level in a gold badge, the name, and the
// experience towards the next level as a bar with "gathered / needed" on it. The whole card is
// the button to the profile window. The menu builds it and fills it at its start hook
// (InitializeUI); the profile window shows the same strip at its top and fills it the same way.
#pragma once

#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

namespace Zelmora::Engine {
class Button;
class Transform;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class UserDataPanel : public Engine::Component {
public:
    static constexpr const char* kName = "UserDataPanel";

    // The strip both places show: badge, name and experience bar, filled from the profile.
    struct AccountView {
        Engine::UIText* name = nullptr;
        Engine::UIText* level = nullptr;
        Engine::UIText* experience = nullptr;
        Engine::UIImage* bar = nullptr;
    };

    Engine::UIText* playerName = nullptr;
    Engine::UIText* playerExperience = nullptr;
    Engine::UIText* levelValue = nullptr;
    // Filled to the share of the current level's experience gathered.
    Engine::UIImage* experienceBarSlider = nullptr;
    // The card itself ("ProfileButton"); the menu sends its taps to OpenProfile.
    Engine::Button* profileButton = nullptr;

    // The card in the top-left corner of parent, under the top bar.
    static UserDataPanel* Build(Engine::Transform& parent);

    void InitializeUI();

    // Lays the strip out in a width x height box centred at position: "Level", "Name",
    // "ExperienceBar" and "Experience" drawn over the bar.
    static AccountView MakeAccountView(Engine::Transform& parent, glm::vec2 position, glm::vec2 size);
    // Name, level ("{0}"), experience ("{0} / {1}" of the current level's requirement) and the
    // bar's fill from the hub's profile and level rules.
    static void Fill(const AccountView& view);
};

}  // namespace Zelmora::Game
