// A button that opens a fixed address in the system browser (the maker's site, a store page).
// The address is configuration the screen hands over when it builds the button; a screen wires
// its button's click to OpenLink.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Zelmora::Game {

class ZelmoraLink : public Engine::Component {
public:
    // The address to open.
    std::string link;

    // Answers whether the system took the address; an empty one is logged and not opened.
    bool OpenLink();
};

}  // namespace Zelmora::Game
