// One worm skin in the skins screen's list: the worm on its rarity's gradient and glow, its name,
// the rarity on its plate, and what it costs or how it stands (the localised "Selected",
// "UNLOCKED", a price, or for a special worm the route that gives it). A lock covers a skin not
// owned; the frame is white on the skin being looked at. A tap previews the skin.
//
// Paths: "SkinsCanvas/Screen/Skins/Viewport/Content/SkinCell <i>" with "Name", "Price", "Rarity",
// "Locked".
#pragma once

#include "framework/Scripts/Vocabulary/Enums.h"
#include "game/Scripts/Cells/ZelmoraCellView.h"
#include "game/Scripts/Configs/SpecialUnlockType.h"

#include <array>
#include <string>

namespace Zelmora::Engine {
class GameObject;
class RecycledListCell;
class Transform;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class SkinZelmoraCell : public ZelmoraCellView {
public:
    static constexpr float kWidth = 250.0f;
    static constexpr int kBodyImages = 2;

    Engine::UIText* wormName = nullptr;
    Engine::UIText* wormPrice = nullptr;
    Engine::UIText* rateText = nullptr;
    Engine::UIImage* headImage = nullptr;
    Engine::UIImage* glowImage = nullptr;
    Engine::UIImage* gradientImage = nullptr;
    Engine::UIImage* background = nullptr;
    Engine::UIImage* rateBackground = nullptr;
    Engine::UIImage* frameImage = nullptr;
    std::array<Engine::UIImage*, kBodyImages> bodyImage{};
    Engine::GameObject* lockedLayer = nullptr;

    static Engine::RecycledListCell* Build(Engine::Transform* parent);

    void OnEnable() override;
    void OnDisable() override;

    void SetData() override;
    void OnRefreshCell() override;
    static std::string GetText(CurrencyType currency, int price, bool isUnlocked, bool isSelected, bool isSpecial,
                               SpecialUnlockType unlockType);
    void SetHighlight(bool active);
    void HandleHighlight(int oldIndex, int newIndex);
    void OnButtonClick();

private:
    Engine::Subscription highlightChanged;
};

}  // namespace Zelmora::Game
