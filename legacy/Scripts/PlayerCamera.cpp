/*
 * Composes the view size from baseFov, additionalFov and currentUnzoomValue, and writes it after
 * the follow step in LateUpdate. The zoom coroutine changes just currentUnzoomValue and leaves the
 * size to UpdateFOV. FadeoutCo sets the size directly, which holds once the match is finished and
 * the unzoom value is zero, because UpdateFOV then returns early.
 */
#include "legacy/Scripts/PlayerCamera.h"

#include "engine/core/Clock.h"
#include "engine/core/SmoothDamp.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/task/Routines.h"
#include "engine/task/TaskScheduler.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "game/Scripts/GameLoop/TweenShaker.h"
#include "game/Scripts/GameLoop/WormController.h"

#include <algorithm>

namespace Zelmora::Game {

using Engine::Clock;

float PlayerCamera::AdditionalFovFor(int totalBodyParts, int initialBodyParts) {
    // Starting from 10 segments, 160 give 150 / 75 = 2 units and 760 reach the cap of 10; a worm
    // shorter than its start gives 0, not a narrower view.
    return std::clamp(static_cast<float>(totalBodyParts - initialBodyParts) / kSegmentsPerFovUnit, 0.0f, kMaxAdditionalFov);
}

void PlayerCamera::Awake() {
    instance = this;
    myCamera = gameObject().GetComponent<Engine::Camera>();
    baseFov = myCamera ? myCamera->orthographicSize : 5.0f;
    additionalFov = 0.0f;
    // This field is static and outlives the component, so a zoom left over from an earlier match
    // has to be cleared here.
    currentUnzoomValue = 0.0f;
}

void PlayerCamera::Start() {
    if (Engine::Scene* scene = gameObject().scene()) {
        for (Engine::GameObject* object : scene->AllObjects()) {
            if (object->CompareTag("PlayerHead")) {
                targetToFollow = object->GetHandle();
                break;
            }
        }
    }
    SetBoxSizeToMatchCamera();
}

void PlayerCamera::OnDestroy() {
    if (instance == this) instance = nullptr;
}

float PlayerCamera::Size() const { return myCamera ? myCamera->orthographicSize : baseFov; }

void PlayerCamera::SetSize(float size) {
    if (myCamera) myCamera->orthographicSize = size;
}

void PlayerCamera::LateUpdate() {
    FollowPlayer();
    UpdateFOV();
    proximityUpdateTimer += Clock::deltaTime;
    const float size = Size();
    // The timer keeps counting while the size is steady, so the first change above the threshold
    // after a quiet spell resizes the box at once. Starting lastAppliedFov at -1 lets the first
    // check pass for any ordinary size.
    if (proximityUpdateTimer >= proximityUpdateCooldown && std::abs(size - lastAppliedFov) > fovChangeThreshold) {
        SetBoxSize(size, myCamera ? myCamera->aspect() : 16.0f / 9.0f);
        lastAppliedFov = size;
        proximityUpdateTimer = 0.0f;
    }
}

void PlayerCamera::FollowPlayer() {
    Engine::Transform& t = transform();
    // The first frame adopts the placed position, so the glide starts from there; its z is kept
    // from then on, as the follow moves just x and y.
    if (!hasFollowPosition) {
        followPosition = t.GetPosition();
        hasFollowPosition = true;
    }
    if (Engine::GameObject* target = targetToFollow.Get()) {
        const glm::vec3 there = target->transform().GetPosition();
        followPosition.x = Engine::SmoothDamp(followPosition.x, there.x, curVelX, smoothAmount, Clock::deltaTime);
        followPosition.y = Engine::SmoothDamp(followPosition.y, there.y, curVelY, smoothAmount, Clock::deltaTime);
    }
    // The shake rides on top of the follow and is never read back by it.
    const glm::vec3 shake = TweenShaker::instance ? TweenShaker::instance->offset : glm::vec3(0.0f);
    t.SetPosition({followPosition.x + shake.x, followPosition.y + shake.y, followPosition.z});
}

void PlayerCamera::UpdateFOV() {
    const bool running = GameScene::isGameStarted && !GameScene::isGameFinished;
    // After the match the size is still written while some zoom remains, so a narrowing can run
    // out; at zero the size is left to FadeoutCo.
    if (!running && currentUnzoomValue <= 0.0f) return;
    int length = 0;
    if (GameScene* scene = GameScene::Ref) {
        // Once the player's controller is gone, the stored length keeps the view from snapping
        // back to its base size.
        length = scene->playerWormController ? scene->playerWormController->totalBodyParts : scene->lastPlayerBodyParts;
    }
    additionalFov = AdditionalFovFor(length, GameScene::initialBodyParts);
    SetSize(baseFov + additionalFov + currentUnzoomValue);
}

void PlayerCamera::Fadeout(float d) { Engine::Routines::Start(*this, FadeoutCo(d)); }

Engine::Task<> PlayerCamera::FadeoutCo(float d) {
    const float a = Size();
    const float b = a + kFadeoutWidening;
    float t = 0.0f;
    while (t < 1.0f) {
        // Unscaled time lets the widening go on when the game's time scale is zero. The floor on d
        // avoids a division by zero, so a duration of 0 finishes in about one frame.
        t += Clock::unscaledDeltaTime / std::max(d, 0.0001f);
        SetSize(a + std::clamp(t, 0.0f, 1.0f) * (b - a));
        co_await Engine::NextFrame();
    }
    if (GameScene* scene = GameScene::Ref) Engine::Routines::Start(*scene, scene->ShowResultScreen(0.3f));
}

void PlayerCamera::StartUnzoomCo(float from, float to) {
    Engine::Routines::Stop(unzoomRoutine);
    unzoomRoutine = Engine::Routines::Start(*this, UnzoomCo(from, to));
}

Engine::Task<> PlayerCamera::UnzoomCo(float from, float to) {
    // The exact float comparison works because StartUnzoom passes this same converted constant as
    // its target.
    const bool widening = to == static_cast<float>(unzoomExtraFov);
    if (widening) SetBoxSizeToFixedFOV(baseFov + additionalFov + static_cast<float>(unzoomExtraFov));
    float t = 0.0f;
    while (t < 1.0f) {
        // Half a unit per second makes the change last two seconds.
        t += Clock::deltaTime * 0.5f;
        const float u = std::clamp(t, 0.0f, 1.0f);
        // Smoothstep eases both ends: at u = 0.25 it gives 0.1875 - 0.03125 = 0.15625, so a
        // widening to 6 stands at about 0.94.
        const float s = 3.0f * u * u - 2.0f * u * u * u;
        currentUnzoomValue = to * s + from * (1.0f - s);
        co_await Engine::NextFrame();
    }
    if (!widening) SetBoxSizeToMatchCamera();
}

void PlayerCamera::SetBoxSize(float orthographicSize, float aspectRatio) {
    // The orthographic size is half the view's height, hence the doubling: size 5 at 16:9 gives a
    // box of about 18.67 by 10.5.
    proximityBoxSize = {2.0f * orthographicSize * aspectRatio * kProximityMargin, 2.0f * orthographicSize * kProximityMargin};
    ++proximityBoxUpdates;
    if (proximityBox) proximityBox->SetSize({proximityBoxSize.x, proximityBoxSize.y, 1.0f});
}

void PlayerCamera::SetBoxSizeToMatchCamera() { SetBoxSize(Size(), myCamera ? myCamera->aspect() : 16.0f / 9.0f); }

void PlayerCamera::SetBoxSizeToFixedFOV(float fov) { SetBoxSize(fov, myCamera ? myCamera->aspect() : 16.0f / 9.0f); }

}  // namespace Zelmora::Game
