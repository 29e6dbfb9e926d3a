#include "game/Scripts/GameLoop/WormController.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/task/Routines.h"
#include "engine/task/TaskScheduler.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "game/Scripts/GameLoop/MatchSeams.h"
#include "game/Scripts/GameLoop/WormBodyPart.h"
#include "game/Scripts/GameLoop/WormBodyPartPool.h"

#include <algorithm>
#include <cmath>

namespace Zelmora::Game {

using Engine::Clock;
using Engine::GameObject;

namespace {

int MaximalWormSize() {
    return ZelmoraManager::Ref ? ZelmoraManager::Ref->gameConfig.maximalWormSize : GameConfig{}.maximalWormSize;
}

int MaximalWormScoreScale() {
    return ZelmoraManager::Ref ? ZelmoraManager::Ref->gameConfig.maximalWormScoreScale
                               : GameConfig{}.maximalWormScoreScale;
}

// Segments draw beneath their head and each later one beneath the one before, as the z offsets
// say; the renderer orders by sorting order, so the head sits a step above its body.
constexpr int kBodySortingOrder = 10;
constexpr int kHeadSortingOrder = 11;

}  // namespace

float WormController::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float s = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / s;
    const float x = omega * deltaTime;
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * k;
    float result = target + (change + temp) * k;
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

float WormController::AngleBetween(const glm::quat& a, const glm::quat& b) {
    const float dot = std::abs(glm::dot(a, b));
    if (dot > 0.999999f) return 0.0f;
    return 2.0f * std::acos(std::min(dot, 1.0f)) * 57.29578f;
}

int WormController::KillRewardFor(int killedSnakeSize) { return std::max(1, killedSnakeSize / 10); }

int WormController::GhostFoodCountFor(int segments) { return segments <= 0 ? 0 : (segments + 1) / 2; }

float WormController::ScaleFactorFor(int segments) const { return 1.0f + scaleUpStepsRatio * segments; }

int WormController::GetRandomSkinID() {
    const int count = ZelmoraManager::Ref ? static_cast<int>(ZelmoraManager::Ref->gameConfig.allWorms.size()) : 0;
    // Range's upper bound is exclusive: 0 to length - 3 inclusive.
    return Engine::Random::Range(0, std::max(1, count - 2));
}

void WormController::CreateWorm(GameObject& actor, bool isBot) {
    usesPool = isBot;
    if (!headPart) headPart = &actor;
    initialHeadScale = headPart->transform().GetLocalScale();
    initialBodyScale = initialHeadScale;

    GameObject* holder = GameObject::Create(actor.name + "-BodyPartsHolder");
    bodyPartsHolder = holder->GetHandle();

    if (headShape && ZelmoraManager::Ref) {
        headShape->SetSprite(ArtNames::WormHead(ZelmoraManager::Ref->gameConfig, skinID));
        headShape->sortingOrder = kHeadSortingOrder;
    }

    int amount = GameScene::GetInitialBodyparts();
    if (isBot) amount += GameScene::GetRandomInitialBodyparts();
    AddBodypartsImmediate(amount);

    if (OnUpdateLeaderboard.HandlerCount() > 0) OnUpdateLeaderboard.Invoke();
}

void WormController::AddBodypartsImmediate(int amount) {
    score += 1;
    if (totalBodyParts >= MaximalWormSize()) return;
    for (int i = 0; i < amount; ++i) AddBodypartMain();
    UpdateVisualSizeAndSpeed(totalBodyParts);
}

void WormController::AddBodypartPlayer(int amount) {
    score += 1;
    if (totalBodyParts >= MaximalWormSize()) return;
    Engine::Routines::Start(*this, AddBodypartCo(amount));
}

Engine::Task<> WormController::AddBodypartCo(int amount) {
    for (int i = 0; i < amount; ++i) {
        AddBodypartMain();
        co_await Engine::EndOfFrame();
    }
    UpdateVisualSizeAndSpeed(totalBodyParts);
}

void WormController::AddBodypartMain() {
    GameObject* holder = bodyPartsHolder.Get();
    if (!holder || totalBodyParts >= MaximalWormSize()) return;

    const glm::vec3 spawn = lastBodypart ? lastBodypart->transform().GetPosition() : transform().GetPosition();
    const glm::quat orientation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));

    WormBodyPart* part = nullptr;
    if (usesPool && GameScene::Ref && GameScene::Ref->botPool) {
        part = GameScene::Ref->botPool->Get(spawn, orientation);
    } else {
        GameObject* object = Engine::Templates::Instantiate(wormBodyPart, spawn, orientation);
        part = object ? object->GetComponent<WormBodyPart>() : nullptr;
        if (object && !part) {
            Engine::Log::Error("The segment template \"{}\" has no WormBodyPart", wormBodyPart);
            GameObject::Destroy(object);
        }
    }
    if (!part) return;

    bodyParts.push_back(part);
    part->wormController = this;
    part->partIndex = totalBodyParts;
    part->target = lastBodypart ? &lastBodypart->transform() : &headPart->transform();

    if (part->bodyShape && ZelmoraManager::Ref) {
        part->bodyShape->SetSprite(ArtNames::WormBody(ZelmoraManager::Ref->gameConfig, skinID, totalBodyParts));
        part->bodyShape->sortingOrder = kBodySortingOrder;
    }

    const int n = gotMaxSize ? std::min(score, MaximalWormScoreScale()) : totalBodyParts;
    Engine::Transform& t = part->transform();
    t.SetLocalScale(initialBodyScale * (1.0f + scaleUpStepsRatio * static_cast<float>(n)));

    part->gameObject().name = "Body-" + std::to_string(totalBodyParts);
    t.SetParent(&holder->transform());
    const glm::vec3 local = t.GetLocalPosition();
    t.SetLocalPosition({local.x, local.y, static_cast<float>(totalBodyParts + 1) * 0.0001f});

    lastBodypart = part;
    totalBodyParts += 1;
}

void WormController::RemoveLastBodyPart() {
    if (bodyParts.empty()) return;
    WormBodyPart* removed = lastBodypart ? lastBodypart : bodyParts.back();
    bodyParts.pop_back();
    totalBodyParts -= 1;
    if (score > 0) score -= 1;
    lastBodypart = bodyParts.empty() ? nullptr : bodyParts.back();
    ReleaseOrDestroy(removed);
}

void WormController::ReleaseOrDestroy(WormBodyPart* part) {
    if (usesPool && GameScene::Ref && GameScene::Ref->botPool) {
        GameScene::Ref->botPool->Release(part);
    } else {
        GameObject::Destroy(&part->gameObject());
    }
}

void WormController::ApplyScale(float factor) {
    if (headPart) headPart->transform().SetLocalScale(initialHeadScale * factor);
    for (WormBodyPart* part : bodyParts) part->transform().SetLocalScale(initialBodyScale * factor);
}

void WormController::UpdateVisualSizeAndSpeed(int totalParts) {
    if (totalParts == lastUpdatedSize) return;
    lastUpdatedSize = totalParts;

    float factor = 1.0f;
    const int maxSize = MaximalWormSize();
    if (totalParts < maxSize && !gotMaxSize) {
        factor = ScaleFactorFor(totalParts);
    } else {
        if (totalParts >= maxSize) gotMaxSize = true;
        // Past the maximum the worm's looks follow its score, within the score cap.
        if (score < totalParts || score >= MaximalWormScoreScale()) return;
        factor = ScaleFactorFor(score);
    }
    ApplyScale(factor);
    currentMoveSpeed = std::max(GameScene::moveSpeedMax - sizeBasedSpeedPenalty * static_cast<float>(totalBodyParts), 1.0f);
}

void WormController::ConvertKillRewardToBodyParts(int killedSnakeSize) {
    AddBodypartsImmediate(KillRewardFor(killedSnakeSize));
}

void WormController::ToggleMagnetEffect(bool state) {
    if (magnetCircle) magnetCircle->SetActive(state);
}

void WormController::FollowBodyParts() {
    for (WormBodyPart* part : bodyParts) part->ManualFollow();
}

void WormController::SetBodyPartsActive(bool value) {
    for (WormBodyPart* part : bodyParts) {
        part->SetActive(value);
        part->SetColliderActive(value);
    }
}

void WormController::HandleDeath() {
    if (GameScene::canRespawnDeadBots) MatchSeams::SpawnBotFromDeadSnake(1);
    if (headCollider) headCollider->SetEnabled(false);

    TallyAtDeath();
    const bool keep = KeepsBodyAfterDeath();
    if (!keep) {
        if (GameObject* tag = nameTag.Get()) GameObject::Destroy(tag);
        nameTag.Reset();
    }

    if (GameScene::canTurnDeadSnakesIntoGhostfood) {
        for (int i = 0; i < totalBodyParts && i < static_cast<int>(bodyParts.size()); i += 2)
            MatchSeams::SpawnGhostFood(bodyParts[static_cast<size_t>(i)]->transform().GetPosition());
    }

    if (GameScene::Ref) {
        if (GameObject* player = GameScene::Ref->GetPlayerObject()) {
            const glm::vec3 d = transform().GetPosition() - player->transform().GetPosition();
            if (glm::length(glm::vec2(d)) < GameScene::maxDistanceToTriggerShake) MatchSeams::ShakeCamera(1.2f, 0.25f);
        }
    }

    if (OnUpdateLeaderboard.HandlerCount() > 0) OnUpdateLeaderboard.Invoke();

    if (usesPool) MatchSeams::DeleteBot(gameObject());
    if (keep) return;

    if (usesPool && GameScene::Ref && GameScene::Ref->botPool) {
        for (WormBodyPart* part : bodyParts) GameScene::Ref->botPool->Release(part);
        bodyParts.clear();
        lastBodypart = nullptr;
    }
    if (GameObject* holder = bodyPartsHolder.Get()) GameObject::Destroy(holder);
    GameObject::Destroy(&gameObject());
}

void WormController::OnDestroy() {
    // A worm destroyed with its scene (or by a test) leaves the registry too, so nobody reads it.
    if (GameScene::Ref) GameScene::Ref->RemoveWorm(this);
}

}  // namespace Zelmora::Game
