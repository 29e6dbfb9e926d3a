// A button that asks for a rewarded video: its caption carries the advertisement icon, and it can
// be made not pressable (a cooldown running, a claim in flight) without hiding it.
#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace Zelmora::Engine {
class Button;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class AdButton : public Engine::Component {
public:
    Engine::Button* button = nullptr;
    Engine::UIText* label = nullptr;

    // On a button made with WindowLook (its caption becomes the label).
    static AdButton* Attach(Engine::Button& target);

    void SetInteractable(bool value);
    void SetLabel(std::string_view text);
};

}  // namespace Zelmora::Game
