// One coin pack of the shop's coin section. The free pack (its record says isFree; the catalogue
// allows that only in slot 0) pays its amount for a rewarded video once a day ("FreeCoins"), then
// shows a countdown to the daily reset; the others are bought with gems after the global
// confirmation, their price labels following every gem change.
#pragma once

#include "game/Scripts/Cells/Panels/DailyClaimSlot.h"
#include "game/Scripts/Configs/CoinPackConfig.h"
#include "framework/Scripts/Vocabulary/Enums.h"

namespace Zelmora::Engine {
class CanvasGroup;
class Transform;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class CoinPackSlot : public DailyClaimSlot {
public:
    Engine::UIText* coinsValue = nullptr;
    Engine::UIText* priceValue = nullptr;
    Engine::UIImage* itemImage = nullptr;
    CoinPackConfig config;
    int index = -1;

    static CoinPackSlot* Build(Engine::Transform& parent, int slotIndex, bool monetized, float x);

    void SetData(int slotIndex);
    void OnAdCompleted(PlacementType placement) override;
    void Purchase();
    void HandleMonetization();
    void HandlePurchase();
    void OnPremiumChanged();

protected:
    void SubscribePaid() override;
};

}  // namespace Zelmora::Game
