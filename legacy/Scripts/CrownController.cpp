/*
 * Keeps a handle to the leading worm's head and places the crown on it late in the frame. The
 * ranking event only changes the target; LateUpdate does the moving, and parks the crown when the
 * handle no longer gives an active object. The subscription lives from OnEnable to OnDisable, so a
 * disabled crown keeps its last target.
 */
#include "legacy/Scripts/CrownController.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "game/Scripts/GameLoop/MatchLeaderboard.h"
#include "game/Scripts/GameLoop/WormController.h"

namespace Zelmora::Game {

namespace {
// Over the worms' heads and bodies.
constexpr int kCrownSortingOrder = 20;
}  // namespace

CrownController* CrownController::Build() {
    Engine::GameObject* object = Engine::GameObject::Create("Crown");
    object->AddComponent<Engine::SpriteRenderer>(ArtNames::kCrown, kCrownSortingOrder);
    object->transform().SetPosition({kParkedAt, kParkedAt, 0.0f});
    return object->AddComponent<CrownController>();
}

void CrownController::OnEnable() {
    ranking = MatchLeaderboard::OnLeaderboardUpdated.Subscribe([this] { UpdateCrownStatus(); });
}

// The subscribed lambda holds this crown's pointer, so the subscription must end before the crown
// goes away.
void CrownController::OnDisable() { ranking.Cancel(); }

void CrownController::UpdateCrownStatus() {
    MatchLeaderboard* board = GameScene::Ref ? GameScene::Ref->matchLeaderboard : nullptr;
    Engine::GameObject* best = board ? board->GetBestPlayer() : nullptr;
    // No scene, no board or no leader gives an empty handle, which LateUpdate treats as a dead
    // leader.
    target = best ? best->GetHandle() : Engine::Handle<Engine::GameObject>();
}

void CrownController::LateUpdate() {
    Engine::Transform& t = transform();
    Engine::GameObject* head = target.Get();
    if (!head || !head->activeInHierarchy()) {
        t.SetParent(nullptr);
        t.SetPosition({kParkedAt, kParkedAt, 0.0f});
        return;
    }
    float headScale = head->transform().GetLocalScale().x;
    // A worm's size is read from its head part when it has one, else from the target itself. A
    // scale of 1.5 gives a crown of 1.5 x 1.02 = 1.53.
    if (auto* worm = head->GetComponent<WormController>(); worm && worm->headPart) headScale = worm->headPart->transform().GetLocalScale().x;
    const float s = headScale * scaleUpRatio;
    t.SetPosition(head->transform().GetPosition());
    t.SetLocalScale({s, s, 1.0f});
}

// Tests x alone, so it relies on leaders staying left of x = 200.
bool CrownController::IsParked() const { return transform().GetPosition().x >= kParkedAt; }

}  // namespace Zelmora::Game
