// The window that opens after a match that raised the account level: the new level and its coin reward,
// claimed plainly or doubled by a rewarded advertisement; the claim opens the match result panel.
#pragma once

#include "framework/Scripts/Modals/BaseModal.h"

namespace Zelmora::Engine {
class GameObject;
class Transform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class LevelUpModal : public BaseModal {
public:
    // The window's template, registered with the window manager under its key.
    static Engine::GameObject* Build(Engine::Transform* parent);

    // Shows the window with its own pop-in.
    void OpenPanel();
};

}  // namespace Zelmora::Game
