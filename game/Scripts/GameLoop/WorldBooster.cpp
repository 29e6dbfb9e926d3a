/*
 * Builds an arena booster and runs its cycle of hiding, moving and coming back. The root keeps the
 * collider and the component and stays active, while the icon, halo and minimap marker hang under
 * a body that is switched off during the wait. Start begins the first wait through Reposition, and
 * each later call of Reposition begins another.
 */
#include "game/Scripts/GameLoop/WorldBooster.h"

#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/task/TaskScheduler.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "game/Scripts/GameLoop/MatchScene.h"
#include "game/Scripts/MinimapMarker.h"
#include "legacy/Scripts/BoostersManager.h"

#include <fmt/format.h>

namespace Zelmora::Game {

using Engine::GameObject;

namespace {
constexpr int kPickupSortingOrder = 6;
constexpr int kHaloSortingOrder = 5;
}  // namespace

WorldBooster* WorldBooster::Build(Engine::Transform* parent, BoosterType type) {
    static const GameConfig defaults;
    // Without a hub the icon is looked up in a default configuration, so the pickup can still be
    // built.
    const GameConfig& config = ZelmoraManager::Ref ? ZelmoraManager::Ref->gameConfig : defaults;
    GameObject* root = GameObject::Create(fmt::format("WorldBooster-{}", ToString(type)), parent);
    root->tag = "IngameBooster";
    root->layer = MatchScene::kPickupLayer;
    GameObject* body = GameObject::Create("Body", &root->transform());
    // A soft light under the icon so the pickup reads as something to take, not as food.
    GameObject* halo = GameObject::Create("Halo", &body->transform());
    auto* glow = halo->AddComponent<Engine::SpriteRenderer>(ArtNames::kMagnetCircle, kHaloSortingOrder);
    glow->color = Engine::Color(1.0f, 1.0f, 1.0f, 0.55f);
    halo->transform().SetLocalScale(glm::vec3(kPickupSize * 0.62f));
    GameObject* icon = GameObject::Create("Icon", &body->transform());
    const std::string sprite = ArtNames::BoosterIcon(config, type);
    icon->AddComponent<Engine::SpriteRenderer>(sprite, kPickupSortingOrder);
    icon->transform().SetLocalScale(glm::vec3(kPickupSize / 2.0f, kPickupSize / 2.0f, 1.0f));
    GameObject* marker = GameObject::Create("MapIcon", &body->transform());
    marker->AddComponent<MinimapMarker>()->sprite = sprite;
    auto* volume = root->AddComponent<Engine::CircleCollider>();
    volume->radius = kTriggerRadius;

    auto* booster = root->AddComponent<WorldBooster>();
    booster->bodyParent = body;
    booster->mapIcon = marker;
    booster->boosterCollider = volume;
    booster->boosterType = type;
    return booster;
}

void WorldBooster::Awake() {
    Listen(BoostersManager::BoostChanged, [this](bool active) { OnBoostChanged(active); });
}

void WorldBooster::Start() {
    // The marker starts switched off and follows the BoostChanged events from then on.
    OnBoostChanged(false);
    Reposition();
}

bool WorldBooster::IsAvailable() const {
    return boosterCollider && boosterCollider->enabled() && bodyParent && bodyParent->activeSelf();
}

// StopAll ends every routine of this component, so another routine started on it would be stopped
// here too.
void WorldBooster::Reposition() {
    // A routine still waiting is replaced, so two can never bring the pickup back at odd times.
    Engine::Routines::StopAll(*this);
    Engine::Routines::Start(*this, RepositionRoutine());
}

// Hides the pickup before moving it, so the jump is not seen, then shows it after the cooldown (5
// seconds without a hub). The new place is chosen before the wait, not after it.
Engine::Task<> WorldBooster::RepositionRoutine() {
    SetBoosterActive(false);
    transform().SetPosition(GameScene::GetRandomPositionInMap());
    const float cooldown = ZelmoraManager::Ref ? ZelmoraManager::Ref->gameConfig.boosterRepositionCooldown : 5.0f;
    co_await Engine::Delay(cooldown);
    SetBoosterActive(true);
}

// Body and collider change together, so a hidden pickup cannot be touched; IsAvailable checks
// both.
void WorldBooster::SetBoosterActive(bool isActive) {
    if (bodyParent) bodyParent->SetActive(isActive);
    if (boosterCollider) boosterCollider->SetEnabled(isActive);
}

void WorldBooster::OnBoostChanged(bool active) {
    // This sets only the marker's own switch. If the body is hidden at the time, the marker
    // appears together with it when the pickup returns.
    if (mapIcon) mapIcon->SetActive(active);
}

}  // namespace Zelmora::Game
