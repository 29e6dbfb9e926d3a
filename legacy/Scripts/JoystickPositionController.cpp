/*
 * Passes the finger's screen position to the ingame joystick and reads its two axes back into
 * joystickHelperPosInScene. UpdateJoystick copies each non-zero reading to lastJoystickPos, which
 * GetDirection falls back on when the current value is zero. StopJoystick clears the first field
 * and leaves the second, which keeps a heading alive after release. LateUpdate uses the current
 * value without that fallback, so after release the object sits on the head.
 */
#include "legacy/Scripts/JoystickPositionController.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "legacy/Scripts/IngameVirtualJoystick.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Zelmora::Game {

using namespace Engine;

namespace {

// Compared with squared lengths: its square root is 1e-5, the same threshold Normalised applies to
// the plain length.
constexpr float kZeroSquared = 1e-10f;
constexpr float kNormaliseEpsilon = 0.00001f;

glm::vec2 Normalised(glm::vec2 v) {
    const float m = glm::length(v);
    return m > kNormaliseEpsilon ? v / m : glm::vec2(0.0f);
}

}  // namespace

void JoystickPositionController::Awake() {
    Instance = this;
    joystickHelperPosInScene = glm::vec2(0.0f);
    lastJoystickPos = glm::vec3(1.0f, 0.0f, 0.0f);
}

void JoystickPositionController::OnEnable() {
    // The worm sets off in a random direction before the player has touched the screen.
    const float x = Random::Range(-0.5f, 0.5f);
    const float y = Random::Range(-0.5f, 0.5f);
    // Both fields take the same pair, whatever its length; GetDirection normalises it, so (0.3,
    // -0.4) steers as (0.6, -0.8).
    joystickHelperPosInScene = glm::vec2(x, y);
    lastJoystickPos = glm::vec3(x, y, 0.0f);
}

void JoystickPositionController::OnDestroy() {
    // Another controller may have registered itself since, and its pointer must survive this one's
    // destruction.
    if (Instance == this) Instance = nullptr;
}

void JoystickPositionController::StartJoystick(glm::vec2 screenPos) {
    joystickHelperPosInScene = glm::vec2(0.0f);
    if (ingameVirtualJoystick) ingameVirtualJoystick->OnPointerDown(screenPos);
    UpdateJoystick(screenPos);
}

void JoystickPositionController::UpdateJoystick(glm::vec2 screenPos) {
    if (ingameVirtualJoystick) {
        ingameVirtualJoystick->OnDrag(screenPos);
        joystickHelperPosInScene = glm::vec2(ingameVirtualJoystick->Horizontal(), ingameVirtualJoystick->Vertical());
    }
    const glm::vec2 v = joystickHelperPosInScene;
    if (glm::dot(v, v) >= kZeroSquared) lastJoystickPos = glm::vec3(v.x, v.y, 0.0f);
    const bool remembered = glm::dot(lastJoystickPos, lastJoystickPos) >= kZeroSquared;
    // A reading of (0, 0) was not stored above, so the older direction replaces it here.
    if (std::abs(v.x) <= joystickDeadZone && std::abs(v.y) <= joystickDeadZone && remembered)
        joystickHelperPosInScene = glm::vec2(lastJoystickPos.x, lastJoystickPos.y);
}

void JoystickPositionController::StopJoystick() {
    if (ingameVirtualJoystick) ingameVirtualJoystick->OnPointerUp();
    joystickHelperPosInScene = glm::vec2(0.0f);
}

glm::vec2 JoystickPositionController::GetDirection() const {
    if (glm::dot(joystickHelperPosInScene, joystickHelperPosInScene) >= kZeroSquared)
        return Normalised(joystickHelperPosInScene);
    return Normalised(glm::vec2(lastJoystickPos.x, lastJoystickPos.y));
}

void JoystickPositionController::LateUpdate() {
    if (!GameScene::isGameStarted || GameScene::isGameFinished || !GameScene::Ref) return;
    GameObject* player = GameScene::Ref->GetPlayerObject();
    if (!player) return;
    const glm::vec3 head = player->transform().GetPosition();
    transform().SetPosition(head + offset * glm::vec3(joystickHelperPosInScene, 0.0f));
}

}  // namespace Zelmora::Game
