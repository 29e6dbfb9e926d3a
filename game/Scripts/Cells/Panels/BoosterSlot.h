// One booster of the shop's booster section. Slot 0 is the free one: a random booster for a
// rewarded video once a day ("FreeBooster"), then a countdown to the daily reset. The others sell
// one booster of their kind for gems after the booster confirmation; their price labels turn red
// while the gems fall short and follow every gem change.
#pragma once

#include "engine/core/Event.h"
#include "game/Scripts/Cells/Panels/DailyClaimSlot.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <string>

namespace Zelmora::Engine {
class CanvasGroup;
class Transform;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class BoosterSlot : public DailyClaimSlot {
public:
    Engine::UIText* priceValue = nullptr;
    Engine::UIText* ownedText = nullptr;
    Engine::UIImage* boosterImage = nullptr;
    // Raised when the free claim gave a booster, so the slot selling it shows the new stock.
    static inline Engine::Event<> StockChanged;

    BoosterType boosterSlotType = BoosterType::Random;
    int generatedBooster = 0;
    int price = -1;
    bool isFree = false;
    int index = -1;

    // The slot's card under parent ("BoosterSlot <i>"), selling this kind.
    static BoosterSlot* Build(Engine::Transform& parent, int slotIndex, BoosterType type, float x);

    void SetData(int slotIndex);
    void OnAdCompleted(PlacementType placement) override;
    void Purchase();
    void HandleMonetization();
    void HandlePurchase();
    void OnPremiumChanged();

protected:
    void SubscribePaid() override;

private:
    std::string PictureName() const;
};

}  // namespace Zelmora::Game
