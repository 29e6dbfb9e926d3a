// The window shown when the player cannot pay with coins or gems: the currency's picture under
// "Not enough coins" or "Not enough gems", and a button that leads to the shop section selling
// more of it (the top bar's buy-more buttons).
#pragma once

#include "framework/Scripts/Modals/BaseModal.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <functional>

namespace Zelmora::Engine {
class GameObject;
class Transform;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class NotEnoughCurrenciesModal : public BaseModal {
public:
    Engine::UIImage* resourceImage = nullptr;
    Engine::UIText* titleText = nullptr;

    // What the shop button runs: the hub points them at the top bar's buy-more-coins and
    // buy-more-gems buttons; tests at their own counters.
    static inline std::function<void()> buyMoreCoins;
    static inline std::function<void()> buyMoreGems;

    static Engine::GameObject* Build(Engine::Transform* parent);

    void SetData(CurrencyType currency);
    // Its button: runs the buy-more action, then closes.
    void Confirm();
};

}  // namespace Zelmora::Game
