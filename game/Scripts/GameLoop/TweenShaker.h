// The camera shake when a worm dies near the player: for `duration` seconds the view jitters by a
// random offset that starts at `power` and dies down to almost nothing on a smooth-step curve.
// The shake is an offset of its own that the camera adds after following the player's head, so
// the follow never reads it back and the view never snaps back when the shake ends: the offset
// simply returns to zero. One per match scene (TweenShaker::instance), on the camera's object.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <glm/vec3.hpp>

namespace Zelmora::Game {

class TweenShaker : public Engine::Component {
public:
    static inline TweenShaker* instance = nullptr;

    // The camera's transform, which the shake moves through PlayerCamera.
    Engine::Transform* camTransform = nullptr;
    // Where the offset starts from: always the follow's own position, so zero.
    glm::vec3 originalPos{0.0f};
    Engine::Tween shakeTween;
    // The shake's current offset from where the camera follows to.
    glm::vec3 offset{0.0f};

    void Awake() override;
    void OnDestroy() override;

    // Starts a shake only when none is running.
    void PublicShake(float duration, float power);
    // Stops a running shake and starts this one.
    void ForceShake(float duration, float power);
    void StartShake(float duration, float power);
    bool IsShaking() const { return shakeTween.IsActive(); }

    // The offset's size at progress v of a shake of this power.
    static float MagnitudeAt(float v, float power);
};

}  // namespace Zelmora::Game
