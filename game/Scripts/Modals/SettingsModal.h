// The settings window, opened from the top bar: music, sounds and vibrations, the language, the
// support mail, the privacy policy and the device id.
#pragma once

#include "framework/Scripts/Modals/BaseModal.h"

namespace Zelmora::Engine {
class GameObject;
class Transform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class SettingsModal : public BaseModal {
public:
    // The window's template, registered with the window manager under its key.
    static Engine::GameObject* Build(Engine::Transform* parent);
};

}  // namespace Zelmora::Game
