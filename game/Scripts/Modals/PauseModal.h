// The pause window of a match: Resume, Settings and Back to menu. The match opens it when the
// player pauses (the pause button, Escape, P, a controller's Start) or when the game loses the
// player (focus taken away, minimised, sent to the background, a controller unplugged), so coming
// back always finds the match waiting here. Closing it in any way (Resume, Escape, the close
// button, a tap beside it) lets game time run again; Back to menu leaves the match through the
// match's own back-to-menu action.
#pragma once

#include "framework/Scripts/Modals/BaseModal.h"

namespace Zelmora::Engine {
class GameObject;
class Transform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class PauseModal : public BaseModal {
public:
    static Engine::GameObject* Build(Engine::Transform* parent);

    void Resume();
    void OpenSettings();
    void BackToMenu();

    void CloseModal() override;
};

}  // namespace Zelmora::Game
