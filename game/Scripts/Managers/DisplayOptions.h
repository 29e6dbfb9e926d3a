// Puts the player's display options into effect for the whole run, from the hub's object: the
// interface scale on every canvas, the frame counter in the top-right corner, and fullscreen
// remembered whichever way it was switched (F11, Alt+Enter, the options window). It reads the
// options once at start (mending what is out of range) and follows every later change.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace Zelmora::Engine {
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class DisplayOptions : public Engine::Component {
public:
    static constexpr const char* kCanvasName = "FrameCounterCanvas";

    void Awake() override;
    void Update() override;

    // The scale and the counter as the options say now.
    void Apply();
    // What the counter shows ("60 FPS"), empty while it is switched off.
    const std::string& counterText() const { return shown; }

private:
    Engine::Handle<Engine::UIText> counter;
    std::string shown;
    int frames = 0;
    double since = 0.0;
};

}  // namespace Zelmora::Game
