// The profile window, opened from the player's card in the menu: the name, level and experience
// bar as on the card, then the totals of every match played (eliminations, matches, best score,
// food eaten, victories, top-3 and top-10 finishes) and the time played as hours:minutes:seconds.
// The window fills itself each time it is shown (SetData).
#pragma once

#include "framework/Scripts/Modals/BaseModal.h"

#include <string>

namespace Zelmora::Engine {
class GameObject;
class Transform;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class ProfileModal : public BaseModal {
public:
    Engine::UIText* playerName = nullptr;
    Engine::UIText* playerExperience = nullptr;
    Engine::UIText* levelValue = nullptr;
    Engine::UIText* totalKills = nullptr;
    Engine::UIText* profileTotalGames = nullptr;
    Engine::UIText* profileBestScore = nullptr;
    Engine::UIText* profileFoodCollected = nullptr;
    Engine::UIText* profileTotalPlaytime = nullptr;
    Engine::UIText* winsText = nullptr;
    Engine::UIText* top3Text = nullptr;
    Engine::UIText* top10Text = nullptr;
    Engine::UIImage* experienceBarSlider = nullptr;

    // The window's template, registered with the window manager under its key.
    static Engine::GameObject* Build(Engine::Transform* parent);

    // "hh:mm:ss" of whole seconds (3725 -> "01:02:05"); hours run past 99 when they must.
    static std::string FormatPlaytime(int seconds);

    void SetData();

    void OnEnable() override;
};

}  // namespace Zelmora::Game
