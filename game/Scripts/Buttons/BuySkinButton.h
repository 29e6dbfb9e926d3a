// The skins screen's one button, pointed at the skin being looked at: it buys a locked skin for
// its coins or gems after the confirmation, selects an owned one, or for a special worm opens
// the route that gives it (the royal worm's window; the login calendar). Buying takes the price
// once, only while the skin is still not owned and the balance still covers it when the player
// confirms, and saves with synchronisation; selecting saves at once, so a player who quits keeps
// the choice. Its text follows a change of language.
#pragma once

#include "game/Scripts/Buttons/BuyButton.h"
#include "game/Scripts/Buttons/SkinStatus.h"
#include "game/Scripts/Configs/WormConfig.h"

#include <string>

namespace Zelmora::Game {

class BuySkinButton : public BuyButton {
public:
    WormConfig wormConfig;
    SkinStatus status = SkinStatus::Locked;
    bool isSpecial = false;

    void Awake() override;

    void SetItemIndex(int index) override;
    void Purchase() override;
    void UpdateUI();
    std::string GetPrice(CurrencyType currency, int price, bool isUnlocked, bool isSelected, bool isSpecial);
    void ConfirmPurchase();
    void OnLanguageChanged();
};

}  // namespace Zelmora::Game
