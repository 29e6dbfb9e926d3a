// The customise screen's one button, pointed at the floor or food being looked at: it buys a
// locked one for coins after the global confirmation (always coins, whatever the item's currency
// says; that only picks the label's icon and colour), or selects an owned one. Buying takes the
// price once, only while the item is still not owned and the coins still cover it when the
// player confirms, and saves with synchronisation; buying does not select.
#pragma once

#include "game/Scripts/Buttons/BuyButton.h"
#include "game/Scripts/Buttons/SkinStatus.h"
#include "game/Scripts/Configs/BackgroundConfig.h"
#include "game/Scripts/Configs/FoodConfig.h"

#include <string>

namespace Zelmora::Game {

class BuyCustomizationButton : public BuyButton {
public:
    FoodConfig foodConfig;
    BackgroundConfig backgroundConfig;
    SkinStatus status = SkinStatus::Locked;

    void SetItemIndex(int index) override;
    void Purchase() override;
    std::string GetPrice(CurrencyType currency, int price, bool isUnlocked, bool isSelected);
    void ConfirmPurchaseFood();
    void ConfirmPurchaseBackground();
};

}  // namespace Zelmora::Game
