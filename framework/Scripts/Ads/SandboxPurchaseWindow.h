// The desktop store's question before a purchase: a small window over a dim naming the product
// and its price, with Buy and Cancel. Nothing is charged on the desktop; the answer decides
// whether the purchase completes. The monetisation service puts it up with Follow when it runs
// on the sandbox store; headless flows tap "SandboxPurchase/Panel/BuyButton" or ".../CancelButton".
#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>

namespace Zelmora::Engine {
class GameObject;
class StoreSandbox;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class SandboxPurchaseWindow {
public:
    static constexpr const char* kRootName = "SandboxPurchase";

    // Shows the window whenever the sandbox store waits for an answer, for as long as the
    // subscription lives.
    static Engine::Subscription Follow(Engine::StoreSandbox& store);

    // "Gems_Pack_Small" as the player reads it: "Gems Pack Small".
    static std::string DisplayName(std::string_view productId);

private:
    static Engine::GameObject* Build(Engine::StoreSandbox& store);
};

}  // namespace Zelmora::Game
