// The choice of mode that the menu's PLAY button pops in: five large cards (Quick Match, Endless,
// Battle Royale, Gems Hunt, Gold Rush), each with its picture, name, one line on how it plays and
// what it costs; the two collection modes take a key, shown on their cards, and while the panel
// is open the top bar shows the player's keys. A card hands its mode to MenuScene::StartGame;
// the close button puts the panel away. The menu scene builds it, switched off.
#pragma once

#include "framework/Scripts/Vocabulary/Enums.h"
#include "game/Scripts/Panels/BasePanel.h"

#include <string>

namespace Zelmora::Engine {
class Transform;
}

namespace Zelmora::Game {

class MenuScene;

class ModeSelectionPanel : public BasePanel {
public:
    static constexpr const char* kName = "ModeSelectionPanel";

    // Whether a mode costs a key to enter.
    static bool CostsKey(GameModeType mode) { return mode == GameModeType::GemsHunt || mode == GameModeType::GoldRush; }
    // The card's name under the body: "<Mode>Button".
    static std::string ButtonName(GameModeType mode);

    static ModeSelectionPanel* Build(Engine::Transform& canvas, MenuScene& menu);

    // The close button.
    void ClosePanel();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Zelmora::Game
