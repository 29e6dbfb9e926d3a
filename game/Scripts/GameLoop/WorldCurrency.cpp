/*
 * Builds a coin or gem pickup and carries it from a touch to its next place in the arena. Absorb
 * accepts one touch, counts it for the match mode, and then either moves the pickup at once or
 * lets it fly to the target while a routine hides it and brings it back elsewhere. The body, the
 * collider and isMoving together decide whether it can be taken. Instances are pooled, so
 * OnEnable, OnDisable and OnReturned clear what an earlier use left behind.
 */
#include "game/Scripts/GameLoop/WorldCurrency.h"

#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/task/TaskScheduler.h"
#include "engine/tween/Ease.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Managers/MissionManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "game/Scripts/GameLoop/MatchScene.h"
#include "game/Scripts/MinimapMarker.h"
#include "game/Scripts/ModeGoalPanel.h"
#include "legacy/Scripts/BoostersManager.h"

#include <algorithm>

namespace Zelmora::Game {

using Engine::GameObject;

namespace {
// Pickups draw over the food and under the worms.
constexpr int kPickupSortingOrder = 5;
}  // namespace

GameObject* WorldCurrency::Build(Engine::Transform* parent) {
    GameObject* root = GameObject::Create("WorldCurrency", parent);
    root->tag = "WorldCurrency";
    root->layer = MatchScene::kPickupLayer;
    GameObject* body = GameObject::Create("Body", &root->transform());
    // The coin picture is only the starting one; Initialize replaces it to suit the reward type.
    auto* shape = body->AddComponent<Engine::SpriteRenderer>(ArtNames::kWorldCoinIcon, kPickupSortingOrder);
    body->transform().SetLocalScale(glm::vec3(kPickupSize / 2.0f, kPickupSize / 2.0f, 1.0f));
    GameObject* marker = GameObject::Create("MapIcon", &body->transform());
    marker->AddComponent<MinimapMarker>();
    marker->SetActive(false);
    auto* volume = root->AddComponent<Engine::CircleCollider>();
    volume->radius = kTriggerRadius;

    auto* currency = root->AddComponent<WorldCurrency>();
    currency->bodyParent = body;
    currency->collider = volume;
    currency->mapIcon = marker;
    currency->bodyShape = shape;
    currency->markerShape = nullptr;
    return root;
}

void WorldCurrency::OnEnable() {
    isMoving = false;
    // Heard from every enable, so a pooled pickup hears the radar of each match it serves.
    radar = BoostersManager::BoostChanged.Subscribe([this](bool active) { OnBoostChanged(active); });
    // The event tells only of changes, so a pickup enabled while the radar is already running has
    // to read the present state itself.
    OnBoostChanged(BoostersManager::instance && BoostersManager::instance->isRadarEnabled);
}

void WorldCurrency::OnDisable() {
    radar.Cancel();
    moveTween.Kill(true);
    isMoving = false;
}

void WorldCurrency::Start() {
    RepositionWithoutCooldown();
    if (ZelmoraManager::Ref) currentMoveSpeed = ZelmoraManager::Ref->gameConfig.normalFoodMoveSpeed;
}

// Stops a pending reposition when the pickup goes back to the pool; otherwise it would move and
// show the object later, perhaps in its next use. An id of 0 stands for no routine.
void WorldCurrency::OnReturned() {
    Engine::Routines::Stop(reposition);
    reposition = 0;
}

// Sets the type and the matching pictures for the arena and the minimap. A type other than gems or
// coins is stored, but the pictures and the speed stay as they were.
void WorldCurrency::Initialize(RewardType startType) {
    type = startType;
    if (type == RewardType::Gems) sprite = spriteMap = ArtNames::kWorldGemIcon;
    else if (type == RewardType::Coins) sprite = spriteMap = ArtNames::kWorldCoinIcon;
    else return;
    if (bodyShape) bodyShape->SetSprite(sprite);
    if (mapIcon) {
        if (auto* marker = mapIcon->GetComponent<MinimapMarker>()) marker->sprite = spriteMap;
    }
    if (ZelmoraManager::Ref) currentMoveSpeed = ZelmoraManager::Ref->gameConfig.normalFoodMoveSpeed;
}

bool WorldCurrency::IsAvailable() const {
    return collider && collider->enabled() && bodyParent && bodyParent->activeSelf() && !isMoving;
}

// Returns true only for the touch that takes the pickup, so a caller can tell whether to count it.
// An invisible taker gets no flight: the pickup reappears elsewhere at once and target is not
// used.
bool WorldCurrency::Absorb(GameObject* target, bool isVisible) {
    // Touched twice in one step, or again during its flight: the first touch has it.
    if (!IsAvailable()) return false;
    // Switched off before anything else, so a second touch in the same step fails IsAvailable even
    // though the flight has not begun.
    if (collider) collider->SetEnabled(false);

    GameScene* scene = GameScene::Ref;
    const GameModeType mode = scene ? scene->mode() : GameModeType::QuickMode;
    // A gem in GemsHunt adds 1 to the mission and 1 to the goal panel, while a coin there adds
    // nothing. In GoldRush a pickup of either type adds 1 to the panel. Without a scene the mode
    // counts as QuickMode and nothing is added.
    if (type == RewardType::Gems && mode == GameModeType::GemsHunt) {
        if (ZelmoraManager::Ref && ZelmoraManager::Ref->Mission)
            ZelmoraManager::Ref->Mission->ReportAchievement(AchievementType::Treasure_Hunter, 1);
        if (scene && scene->modeGoalPanel) scene->modeGoalPanel->AddValue(1);
    } else if (mode == GameModeType::GoldRush) {
        if (scene && scene->modeGoalPanel) scene->modeGoalPanel->AddValue(1);
    }

    if (!isVisible) {
        RepositionWithoutCooldown();
        return true;
    }
    MoveTowardsPlayer(target);
    // Started even when a null target meant no flight, so the pickup still hides and comes back.
    StartReposition();
    return true;
}

void WorldCurrency::StartReposition() {
    Engine::Routines::Stop(reposition);
    reposition = Engine::Routines::Start(*this, RepositionRoutine());
}

void WorldCurrency::MoveTowardsPlayer(GameObject* target) {
    if (isMoving || !target) return;
    isMoving = true;
    Engine::Handle<GameObject> goal = target->GetHandle();
    Engine::Handle<GameObject> self = gameObject().GetHandle();
    // The speed is a rate, not a distance per second: at 4 the flight lasts 0.25 s however far the
    // target is. The lower bound prevents a division by zero.
    const float duration = 1.0f / std::max(currentMoveSpeed, 0.0001f);
    moveTween = Engine::Tween::Custom(duration, [this, goal, self](float v) {
                    GameObject* to = goal.Get();
                    if (!self.Get() || !to) {
                        moveTween.Kill();
                        return;
                    }
                    const float t = std::clamp(v, 0.0f, 1.0f);
                    const float s = t * t * (3.0f - 2.0f * t);
                    // Blends from the present position, not from where the flight began, so each
                    // step closes a share of the remaining gap: half of it at v = 0.5, all of it
                    // at v = 1. The target's position is read anew each time, so the pickup
                    // follows a moving head.
                    const glm::vec3 p = transform().GetPosition();
                    const glm::vec3 q = to->transform().GetPosition();
                    transform().SetPosition({(1.0f - s) * p.x + s * q.x, (1.0f - s) * p.y + s * q.y, 0.0f});
                })
                    .SetEase(Engine::Ease::Linear)
                    .OnComplete([this, self] {
                        if (self.Get()) isMoving = false;
                    })
                    .SetTarget(*this);
}

// Waits for the flight, hides the pickup, and moves it only after the hidden time, just before
// showing it again. This clock runs apart from the flight tween, whose length depends on
// currentMoveSpeed.
Engine::Task<> WorldCurrency::RepositionRoutine() {
    co_await Engine::Delay(kFlightToHide);
    SetCurrencyActive(false);
    co_await Engine::Delay(kHiddenSeconds);
    transform().SetPosition(GameScene::GetRandomPositionInMap());
    SetCurrencyActive(true);
}

// Switching back on also restores the collider that Absorb has turned off, so the pickup can be
// taken again at its new place.
void WorldCurrency::RepositionWithoutCooldown() {
    SetCurrencyActive(false);
    transform().SetPosition(GameScene::GetRandomPositionInMap());
    SetCurrencyActive(true);
}

void WorldCurrency::SetCurrencyActive(bool isActive) {
    if (bodyParent) bodyParent->SetActive(isActive);
    if (collider) collider->SetEnabled(isActive);
}

void WorldCurrency::OnBoostChanged(bool active) {
    if (mapIcon) mapIcon->SetActive(active);
}

}  // namespace Zelmora::Game
