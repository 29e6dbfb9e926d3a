// One coin pack of the shop's coin section. The free pack (its record says isFree; the catalogue
// allows that only in slot 0) pays its amount for a rewarded video once a day ("FreeCoins"), then
// shows a countdown to the daily reset; the others are bought with gems after the global
// confirmation, their price labels following every gem change.
#pragma once

#include "engine/scene/Component.h"
#include "framework/Scripts/Helper.h"
#include "game/Scripts/Configs/CoinPackConfig.h"
#include "framework/Scripts/Vocabulary/Enums.h"

namespace Zelmora::Engine {
class CanvasGroup;
class Transform;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class CoinPackSlot : public Engine::Component {
public:
    Engine::UIText* coinsValue = nullptr;
    Engine::UIText* priceValue = nullptr;
    Engine::UIText* timerText = nullptr;
    Engine::UIImage* itemImage = nullptr;
    Engine::CanvasGroup* buyButtonGroup = nullptr;
    Engine::CanvasGroup* timerLabelGroup = nullptr;
    CoinPackConfig config;
    bool isMonetized = false;
    int index = -1;

    static CoinPackSlot* Build(Engine::Transform& parent, int slotIndex, bool monetized, float x);

    // Subscribes once its kind is set (slots are built, then told what they sell).
    void Start() override;

    void SetData(int slotIndex);
    void UpdateDailyTimer(TimeSpan timeLeft);
    void OnAdCompleted(PlacementType placement);
    void Purchase();
    void HandleMonetization();
    void HandlePurchase();
    void OnPremiumChanged();

private:
    void ShowCountdown(bool countdown);
};

}  // namespace Zelmora::Game
