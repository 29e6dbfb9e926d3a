// A small label that says which build the player runs ("Version 0.1.0"), so a support mail or a
// screenshot tells us at once. The menu keeps one in a corner; it fills itself whenever shown.
#pragma once

#include "engine/scene/Component.h"

namespace Zelmora::Engine {
class UIText;
}

namespace Zelmora::Game {

class VersionLabel : public Engine::Component {
public:
    // The label to fill; the object's own label when left unset.
    Engine::UIText* labelText = nullptr;

    void OnEnable() override;
};

}  // namespace Zelmora::Game
