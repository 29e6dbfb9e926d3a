// The profile window, opened from the menu: the player's name, level and experience and the totals
// of every match played.
#pragma once

#include "framework/Scripts/Modals/BaseModal.h"

namespace Zelmora::Engine {
class GameObject;
class Transform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class ProfileModal : public BaseModal {
public:
    // The window's template, registered with the window manager under its key.
    static Engine::GameObject* Build(Engine::Transform* parent);
};

}  // namespace Zelmora::Game
