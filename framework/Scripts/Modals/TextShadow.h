// A dark copy of a label drawn just below it, which gives window titles, texts and button
// captions their depth. It sits on an earlier sibling of the label (so it draws first) and
// follows the label's text, size and visibility each late update, so code that changes a label's
// text need not know the shadow exists. WindowLook makes them.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace Zelmora::Engine {
class UIText;
}

namespace Zelmora::Game {

class TextShadow : public Engine::Component {
public:
    Engine::Handle<Engine::UIText> label;
    float opacity = 0.55f;

    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }
    // Copies the label's look now.
    void Follow();
};

}  // namespace Zelmora::Game
