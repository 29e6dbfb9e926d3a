// One gem pack of the shop's gem section. The free pack (productType Free, slot 0) pays its amount
// for a rewarded video once a day ("FreeGems"); the others are store products for real money,
// priced by the store ("ERROR" when it lists none, and then a tap buys nothing). A bought pack is
// paid as soon as the store completes the purchase and saved with synchronisation at once: real
// money must not wait for the next save.
#pragma once

#include "engine/scene/Component.h"
#include "framework/Scripts/Helper.h"
#include "game/Scripts/Configs/GemPackConfig.h"
#include "framework/Scripts/Vocabulary/Enums.h"

namespace Zelmora::Engine {
class CanvasGroup;
class Transform;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class GemPackSlot : public Engine::Component {
public:
    // The price text of a product the store does not list.
    static constexpr const char* kMissingPrice = "ERROR";

    Engine::UIText* gemsValue = nullptr;
    Engine::UIText* priceValue = nullptr;
    Engine::UIText* timerText = nullptr;
    Engine::CanvasGroup* buyButtonGroup = nullptr;
    Engine::CanvasGroup* timerLabelGroup = nullptr;
    GemPackConfig config;
    bool isMonetized = false;
    int index = -1;

    static GemPackSlot* Build(Engine::Transform& parent, int slotIndex, bool monetized, float x);

    // Subscribes once its kind is set (slots are built, then told what they sell).
    void Start() override;

    void SetData(int slotIndex);
    void UpdateDailyTimer(TimeSpan timeLeft);
    void OnAdCompleted(PlacementType placement);
    void Purchase();
    void HandleMonetization();
    void HandlePurchase();

private:
    void ShowCountdown(bool countdown);
};

}  // namespace Zelmora::Game
