// The choice of mode that the menu's PLAY button pops in: five large cards (Quick Match, Endless,
// Battle Royale, Gems Hunt, Gold Rush), each with its picture, name, one line on how it plays and
// what it costs; the two collection modes take a key, shown on their cards, and while the panel
// is open the top bar shows the player's keys. A card hands its mode to MenuScene::StartGame;
// the close button puts the panel away. The menu scene builds it, switched off.
//
// On a wide screen the cards stand in one row. Where one row would be drawn much smaller than two
// (a portrait screen), three stand over two, drawn as large as the screen's width lets them, up
// to the size five in a row would take.
#pragma once

#include "framework/Scripts/Vocabulary/Enums.h"
#include "game/Scripts/Panels/BasePanel.h"

#include <glm/vec2.hpp>

#include <array>
#include <string>

namespace Zelmora::Engine {
class RectTransform;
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

    static constexpr int kModeCount = 5;
    // How the cards stand on a canvas of this size: in one row or two, the body's size and each
    // card's centre (body units) at the cards' scale.
    struct Arrangement {
        int rows = 1;
        float cardScale = 1.0f;
        glm::vec2 bodySize{0.0f};
        std::array<glm::vec2, kModeCount> cards{};
    };
    static Arrangement Arrange(glm::vec2 canvas);

    Engine::RectTransform* body = nullptr;
    Engine::RectTransform* titleBar = nullptr;
    std::array<Engine::RectTransform*, kModeCount> cards{};

    // The close button.
    void ClosePanel();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    glm::vec2 arrangedFor{0.0f};
};

}  // namespace Zelmora::Game
