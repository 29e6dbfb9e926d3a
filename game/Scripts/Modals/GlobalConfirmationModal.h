// The confirmation of a purchase paid with coins or gems: the item's picture, what is bought
// (a localised sentence with the amount in it) and the price on the confirm button. The shop's
// coin packs, foods and arena backgrounds open it through ContentManager with the action that
// performs the purchase. The screen sets IsClaimingReward before opening it; confirming clears the
// flag before the purchase runs, and closing clears it again, so the shop accepts taps once more
// whichever way the window goes.
#pragma once

#include "framework/Scripts/Modals/BaseModal.h"

#include <functional>
#include <string>
#include <string_view>

namespace Zelmora::Engine {
class GameObject;
class Transform;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class GlobalConfirmationModal : public BaseModal {
public:
    Engine::UIImage* itemImage = nullptr;
    Engine::UIText* priceValue = nullptr;
    Engine::UIText* descriptionText = nullptr;
    std::function<void()> confirmPurchase;

    static Engine::GameObject* Build(Engine::Transform* parent);

    // itemSprite is a sprite name; the description is the text of localizationKey with amount as {0}.
    void SetData(std::string_view itemSprite, std::string_view price, int amount, std::string_view localizationKey,
                 std::function<void()> onPurchase);
    // The confirm button.
    void ConfirmPurchase();
    void CloseModal() override;
};

}  // namespace Zelmora::Game
