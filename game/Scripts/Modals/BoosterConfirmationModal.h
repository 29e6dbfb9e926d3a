// The confirmation of a booster bought with gems: the booster's picture and its price on the
// confirm button. The booster slot sets the claim flag before opening it; confirming clears the
// flag, runs the purchase once (a second tap while the window fades is ignored) and closes;
// closing by any way clears the flag again.
#pragma once

#include "framework/Scripts/Modals/BaseModal.h"

#include <functional>
#include <string_view>

namespace Zelmora::Engine {
class GameObject;
class Transform;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class BoosterConfirmationModal : public BaseModal {
public:
    Engine::UIImage* boosterImage = nullptr;
    Engine::UIText* priceValue = nullptr;
    std::function<void()> confirmPurchase;

    static Engine::GameObject* Build(Engine::Transform* parent);

    void SetData(std::string_view boosterSprite, int price, std::function<void()> onPurchase);
    void ConfirmPurchase();
    void CloseModal() override;
};

}  // namespace Zelmora::Game
