#include "game/Scripts/GameLoop/WormController.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/ChainCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Routines.h"
#include "engine/task/TaskScheduler.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "game/Scripts/GameLoop/MatchSeams.h"
#include "game/Scripts/GameLoop/WormBody.h"

#include <algorithm>
#include <array>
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

// The head sits a step above its body (WormBody::kSortingOrder), which draws each later segment
// beneath the one before it, as the z offsets say.
constexpr int kHeadSortingOrder = WormBody::kSortingOrder + 1;

}  // namespace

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
    const int choices = std::max(1, count - 2);
    // Never the player's own skin, so the player can always tell which worm is theirs: one draw
    // over the others, stepping over the player's (the same single draw per worm as before, so a
    // seed still spawns the same match).
    const int own = ZelmoraManager::Ref && ZelmoraManager::Ref->Data ? ZelmoraManager::Ref->Data->selectedWorm : -1;
    if (own < 0 || own >= choices || choices < 2) return Engine::Random::Range(0, choices);
    const int drawn = Engine::Random::Range(0, choices - 1);
    return drawn >= own ? drawn + 1 : drawn;
}

void WormController::CreateWorm(GameObject& actor, bool bot) {
    isBot = bot;
    if (!headPart) headPart = &actor;
    initialHeadScale = headPart->transform().GetLocalScale();
    initialBodyScale = initialHeadScale;

    GameObject* holder = GameObject::Create(actor.name + "-BodyPartsHolder");
    holder->tag = isLocalPlayer ? "PlayerBody" : "BotBody";
    holder->layer = headPart->layer;
    bodyPartsHolder = holder->GetHandle();
    auto* view = holder->AddComponent<WormBody>();
    view->wormController = this;
    view->volumes = holder->AddComponent<Engine::ChainCollider>();
    body = Engine::HandleOf(view);

    if (headShape && ZelmoraManager::Ref) {
        headShape->SetSprite(ArtNames::WormHead(ZelmoraManager::Ref->gameConfig, skinID));
        headShape->sortingOrder = kHeadSortingOrder;
    }

    int amount = GameScene::GetInitialBodyparts();
    if (bot) amount += GameScene::GetRandomInitialBodyparts();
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

Engine::ChainCollider* WormController::BodyVolumes() const {
    WormBody* view = body.Get();
    return view ? view->volumes : nullptr;
}

float WormController::BodyPartRadius(const glm::vec3& scale) const {
    return bodyPartRadius * std::max(std::abs(scale.x), std::abs(scale.y));
}

void WormController::AddBodypartMain() {
    if (!bodyPartsHolder || totalBodyParts >= MaximalWormSize()) return;

    const glm::vec3 spawn = bodyParts.empty() ? transform().GetPosition() : bodyParts.back().position;
    WormBodyPart part;
    part.wormController = this;
    part.partIndex = totalBodyParts;
    part.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    const int n = gotMaxSize ? std::min(score, MaximalWormScoreScale()) : totalBodyParts;
    part.scale = initialBodyScale * (1.0f + scaleUpStepsRatio * static_cast<float>(n));
    // Every later segment lies a little further back than the one before it.
    part.position = {spawn.x, spawn.y, static_cast<float>(totalBodyParts + 1) * 0.0001f};
    bodyParts.push_back(part);
    if (Engine::ChainCollider* volumes = BodyVolumes()) volumes->Add({spawn.x, spawn.y}, BodyPartRadius(part.scale));
    totalBodyParts += 1;
}

void WormController::RemoveLastBodyPart() {
    if (bodyParts.empty()) return;
    bodyParts.pop_back();
    if (Engine::ChainCollider* volumes = BodyVolumes()) volumes->RemoveLast();
    totalBodyParts -= 1;
    if (score > 0) score -= 1;
}

void WormController::ApplyScale(float factor) {
    if (headPart) headPart->transform().SetLocalScale(initialHeadScale * factor);
    const glm::vec3 scale = initialBodyScale * factor;
    const float radius = BodyPartRadius(scale);
    Engine::ChainCollider* volumes = BodyVolumes();
    for (size_t i = 0; i < bodyParts.size(); ++i) {
        bodyParts[i].scale = scale;
        if (volumes) volumes->SetRadius(static_cast<int>(i), radius);
    }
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
    WormController* self = this;
    FollowBodyParts(std::span<WormController* const>(&self, 1));
}

void WormController::FollowBodyPartsThisFrame() {
    const int64_t frame = Clock::frameCount;
    if (followedFrame == frame) return;
    static std::vector<WormController*> batch;
    batch.clear();
    batch.push_back(this);
    if (GameScene::Ref) {
        for (WormController* worm : GameScene::Ref->otherWorms)
            if (worm && worm != this && worm->followedFrame != frame && worm->isActiveAndEnabled() &&
                !worm->gameObject().destroyQueued() && worm->FollowsThisFrame())
                batch.push_back(worm);
    }
    for (WormController* worm : batch) worm->followedFrame = frame;
    FollowBodyParts(batch);
}

// The hottest loop of a match: every segment of every worm, every frame. Within a worm each
// segment chases the one just written before it, a chain of dependent steps that leaves the
// processor waiting on each result; the chains of different worms do not depend on each other, so
// several are walked side by side, a segment of each in turn, and their steps overlap. A lane
// whose chain ends takes the next worm's. Each segment's volume centre goes to the world on the way.
void WormController::FollowBodyParts(std::span<WormController* const> worms) {
    struct Chain {
        WormBodyPart* parts = nullptr;
        size_t count = 0;
        size_t next = 0;
        Engine::ChainCollider* volumes = nullptr;
        glm::vec2 leader{0.0f};
        glm::quat leaderRotation{1.0f, 0.0f, 0.0f, 0.0f};
        Engine::SmoothDampSpring spring{0.0f, 0.0f};
    };
    constexpr size_t kSideBySide = 8;
    std::array<Chain, kSideBySide> lanes;
    const float dt = Clock::deltaTime;
    size_t queued = 0;
    // Puts the next worm with a body into the lane; false when none is left.
    const auto take = [&](Chain& lane) {
        while (queued < worms.size()) {
            WormController* worm = worms[queued++];
            if (!worm || worm->bodyParts.empty() || !worm->headPart) continue;
            // The head is a root object: its local values are world values, without the matrix work.
            const Engine::Transform& head = worm->headPart->transform();
            const glm::vec3 p = head.GetLocalPosition();
            lane = {worm->bodyParts.data(), worm->bodyParts.size(), 0, worm->BodyVolumes(), {p.x, p.y},
                    head.GetLocalRotation(), Engine::SmoothDampSpring(worm->bodypartsFollowDelay, dt)};
            return true;
        }
        return false;
    };
    size_t busy = 0;
    while (busy < kSideBySide && take(lanes[busy])) ++busy;
    while (busy > 0) {
        for (size_t l = 0; l < busy;) {
            Chain& lane = lanes[l];
            const size_t i = lane.next++;
            WormBodyPart& part = lane.parts[i];
            part.ManualFollow(lane.leader, lane.leaderRotation, lane.spring);
            lane.leader = {part.position.x, part.position.y};
            lane.leaderRotation = part.rotation;
            if (lane.volumes) lane.volumes->SetCenter(static_cast<int>(i), lane.leader);
            if (lane.next < lane.count || take(lane)) {
                ++l;
                continue;
            }
            // The chain ended and no worm is left: the last busy lane takes this one's place.
            lane = lanes[--busy];
        }
    }
}

void WormController::SetBodyPartsActive(bool value) {
    if (GameObject* holder = bodyPartsHolder.Get()) holder->SetActive(value);
}

void WormController::SetBodyPartPosition(size_t index, glm::vec2 at) {
    if (index >= bodyParts.size()) return;
    WormBodyPart& part = bodyParts[index];
    part.position = {at.x, at.y, part.position.z};
    part.velX = part.velY = 0.0f;
    if (Engine::ChainCollider* volumes = BodyVolumes()) volumes->SetCenter(static_cast<int>(index), at);
}

void WormController::SetAllBodyPartsPosition(glm::vec2 at) {
    for (size_t i = 0; i < bodyParts.size(); ++i) SetBodyPartPosition(i, at);
}

void WormController::HandleDeath() {
    if (GameScene::canRespawnDeadBots) MatchSeams::SpawnBotFromDeadSnake(1);
    if (headCollider) headCollider->SetEnabled(false);

    TallyAtDeath();
    const bool keep = KeepsBodyAfterDeath();
    if (!keep) {
        if (GameObject* tag = nameTag.Get()) MatchSeams::RemoveNameTag(*tag);
        nameTag.Reset();
    }

    if (GameScene::canTurnDeadSnakesIntoGhostfood) {
        for (int i = 0; i < totalBodyParts && i < static_cast<int>(bodyParts.size()); i += 2)
            MatchSeams::SpawnGhostFood(bodyParts[static_cast<size_t>(i)].position);
    }

    if (GameScene::Ref) {
        if (GameObject* player = GameScene::Ref->GetPlayerObject()) {
            const glm::vec3 d = transform().GetPosition() - player->transform().GetPosition();
            if (glm::length(glm::vec2(d)) < GameScene::maxDistanceToTriggerShake) MatchSeams::ShakeCamera(1.2f, 0.25f);
        }
    }

    if (OnUpdateLeaderboard.HandlerCount() > 0) OnUpdateLeaderboard.Invoke();

    if (isBot) MatchSeams::DeleteBot(gameObject());
    if (keep) return;

    if (GameObject* holder = bodyPartsHolder.Get()) GameObject::Destroy(holder);
    GameObject::Destroy(&gameObject());
}

void WormController::OnDestroy() {
    // A worm destroyed with its scene (or by a test) leaves the registry too, so nobody reads it.
    if (GameScene::Ref) GameScene::Ref->RemoveWorm(this);
}

}  // namespace Zelmora::Game
