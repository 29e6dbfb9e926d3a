// The window shown when a collection mode needs a key and the player has none: from the menu's
// mode choice, or from the match's restart button (fromGame). Its button leads to the shop's
// offers, where keys are sold; coming from a match it brings the menu music back first.
#pragma once

#include "framework/Scripts/Modals/BaseModal.h"

#include <functional>

namespace Zelmora::Engine {
class GameObject;
class Transform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class NotEnoughKeysModal : public BaseModal {
public:
    bool fromGame = false;

    // What the shop button runs: the hub points it at the top bar's buy-more-keys button (the
    // shop on its offers); tests at their own counter.
    static inline std::function<void()> buyMoreKeys;

    static Engine::GameObject* Build(Engine::Transform* parent);

    void SetStatus(bool ingame) { fromGame = ingame; }
    // Its button.
    void OpenShop();
};

}  // namespace Zelmora::Game
