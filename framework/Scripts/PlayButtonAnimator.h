// The slow breathing of the menu's PLAY button: from its start the button shrinks a little and
// grows back for as long as it lives, which draws the eye to the one thing a player came for.
// The menu puts one on its PLAY button; any other button that should call for a tap can take one.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Zelmora::Game {

class PlayButtonAnimator : public Engine::Component {
public:
    static constexpr float kSmallScale = 0.88f;
    static constexpr float kCalmSmallScale = 0.97f;
    static constexpr float kHalfBeatSeconds = 0.6f;

    Engine::Tween scale;

    void Start() override;
    void OnDestroy() override;
    // The size the button breathes from, where a screen's layout draws it larger or smaller.
    void SetRestScale(float rest);

private:
    void Beat();
    float restScale = 1.0f;
    bool started = false;
};

}  // namespace Zelmora::Game
