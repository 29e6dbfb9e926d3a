// One gem pack of the shop's gem section. The free pack (productType Free, slot 0) pays its amount
// for a rewarded video once a day ("FreeGems"); the others are store products for real money,
// priced by the store ("ERROR" when it lists none, and then a tap buys nothing). A bought pack is
// paid as soon as the store completes the purchase and saved with synchronisation at once: real
// money must not wait for the next save.
#pragma once

#include "game/Scripts/Cells/Panels/DailyClaimSlot.h"
#include "game/Scripts/Configs/GemPackConfig.h"
#include "framework/Scripts/Vocabulary/Enums.h"

namespace Zelmora::Engine {
class CanvasGroup;
class Transform;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class GemPackSlot : public DailyClaimSlot {
public:
    // The price text of a product the store does not list.
    static constexpr const char* kMissingPrice = "ERROR";

    Engine::UIText* gemsValue = nullptr;
    Engine::UIText* priceValue = nullptr;
    GemPackConfig config;
    int index = -1;

    static GemPackSlot* Build(Engine::Transform& parent, int slotIndex, bool monetized, float x);

    void SetData(int slotIndex);
    void OnAdCompleted(PlacementType placement) override;
    void Purchase();
    void HandleMonetization();
    void HandlePurchase();
};

}  // namespace Zelmora::Game
