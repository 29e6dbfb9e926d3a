// Asks before the game closes: the back key (Escape, a controller's B, a phone's back button) in
// the menu opens it. Quit ends the application; Cancel, the back key again or a tap beside it
// keeps playing.
#pragma once

#include "framework/Scripts/Modals/BaseModal.h"

namespace Zelmora::Engine {
class GameObject;
class Transform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class QuitModal : public BaseModal {
public:
    static Engine::GameObject* Build(Engine::Transform* parent);

    void QuitGame();
};

}  // namespace Zelmora::Game
