// The match's orthographic camera: it glides after the player's head with a smooth-damp step,
// widens its view as the player's worm grows (one unit of half-height per 75 segments beyond the
// starting length, at most 10), adds the zoom booster's 6 units, and at the end of the match
// widens by a further 3.5 units before starting the result screen. It keeps the food visibility
// box matched to what it shows. One per match scene (PlayerCamera::instance), on the object that
// carries the engine camera; the match scene builder makes it.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace Zelmora::Engine {
class BoxCollider;
class Camera;
class GameObject;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class PlayerCamera : public Engine::Component {
public:
    static constexpr float fovChangeThreshold = 0.1f;
    static constexpr int unzoomExtraFov = 6;
    // View half-height added per segment beyond the starting length, and its cap.
    static constexpr float kSegmentsPerFovUnit = 75.0f;
    static constexpr float kMaxAdditionalFov = 10.0f;
    static constexpr float kFadeoutWidening = 3.5f;
    // The visibility box is this much larger than the view.
    static constexpr float kProximityMargin = 1.05f;

    static inline PlayerCamera* instance = nullptr;
    static inline float currentUnzoomValue = 0.0f;

    Engine::Handle<Engine::GameObject> targetToFollow;
    Engine::Camera* myCamera = nullptr;
    float baseFov = 0.0f;
    float additionalFov = 0.0f;
    float lastAppliedFov = -1.0f;
    float proximityUpdateCooldown = 0.1f;
    float proximityUpdateTimer = 0.0f;
    float curVelX = 0.0f;
    float curVelY = 0.0f;
    float smoothAmount = 0.3f;
    // Where the follow has brought the camera; the shake's offset is added on top when placing it.
    glm::vec3 followPosition{0.0f};
    bool hasFollowPosition = false;
    // The size of the food visibility box as last set (width, height), and how often it was set.
    glm::vec2 proximityBoxSize{0.0f};
    int proximityBoxUpdates = 0;
    // The food visibility box (tagged "ProximityChecker"), a child of the camera; may be absent.
    Engine::BoxCollider* proximityBox = nullptr;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void FollowPlayer();
    void UpdateFOV();
    void Fadeout(float d);
    void StartUnzoomCo(float from, float to);
    void StartUnzoom() { StartUnzoomCo(0.0f, static_cast<float>(unzoomExtraFov)); }
    void EndUnzoom() { StartUnzoomCo(static_cast<float>(unzoomExtraFov), 0.0f); }

    // Extra half-height for a worm of this many segments against the starting length.
    static float AdditionalFovFor(int totalBodyParts, int initialBodyParts);

    void SetBoxSizeToMatchCamera();
    void SetBoxSizeToFixedFOV(float fov);
    void SetBoxSize(float orthographicSize, float aspectRatio);

private:
    Engine::Task<> FadeoutCo(float d);
    Engine::Task<> UnzoomCo(float from, float to);
    // The running widening or narrowing; a new one replaces it, so two never fight over the view.
    uint64_t unzoomRoutine = 0;
    float Size() const;
    void SetSize(float size);
};

}  // namespace Zelmora::Game
