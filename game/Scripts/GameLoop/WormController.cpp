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
#include <cstdint>
#include <utility>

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
// segment chases the one just written before it, a chain of dependent steps; the chains of
// different worms do not depend on each other, so four are stepped side by side as the lanes of
// WormBodyPart::Lanes, a segment of each at a time (four floats are one vector on most
// processors; eight lanes were no faster and idled more), and a lane whose chain ends takes the
// next worm's. The longest chains go first, so the lanes run out at about the same time; a last
// chain still going alone finishes on its own. As each chain ends, its body's volume centres go
// to the world in one run along its records.
void WormController::FollowBodyParts(std::span<WormController* const> worms) {
    constexpr size_t kSideBySide = 4;
    // Below this many busy lanes a pass of all of them costs more than stepping the rest alone.
    constexpr size_t kFewestSideBySide = 2;
    const float dt = Clock::deltaTime;

    // The worms that have a body and a head, longest first.
    static std::vector<WormController*> queue;
    queue.clear();
    for (WormController* worm : worms)
        if (worm && !worm->bodyParts.empty() && worm->headPart) queue.push_back(worm);
    std::sort(queue.begin(), queue.end(), [](const WormController* a, const WormController* b) {
        return a->bodyParts.size() > b->bodyParts.size();
    });

    WormBodyPart::Lanes<kSideBySide> lanes;
    // Each lane's segment and the end of its chain; an idle lane steps a spare record in place.
    std::array<WormBodyPart*, kSideBySide> at{};
    std::array<WormBodyPart*, kSideBySide> end{};
    std::array<size_t, kSideBySide> stride{};
    std::array<WormController*, kSideBySide> owner{};
    WormBodyPart spare;
    size_t queued = 0;
    // Puts the next worm into the lane, led by its head; false when none is left.
    const auto take = [&](size_t l) {
        if (queued == queue.size()) {
            at[l] = &spare;
            end[l] = nullptr;
            stride[l] = 0;
            owner[l] = nullptr;
            lanes.Lead(l, {0.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            lanes.Spring(l, Engine::SmoothDampSpring(0.0f, dt));
            return false;
        }
        WormController* worm = queue[queued++];
        // The head is a root object: its local values are world values, without the matrix work.
        const Engine::Transform& head = worm->headPart->transform();
        const glm::vec3 p = head.GetLocalPosition();
        lanes.Lead(l, {p.x, p.y}, head.GetLocalRotation());
        lanes.Spring(l, Engine::SmoothDampSpring(worm->bodypartsFollowDelay, dt));
        at[l] = worm->bodyParts.data();
        end[l] = at[l] + worm->bodyParts.size();
        stride[l] = 1;
        owner[l] = worm;
        return true;
    };
    size_t busy = 0;
    for (size_t l = 0; l < kSideBySide; ++l) busy += take(l) ? 1 : 0;
    while (busy >= kFewestSideBySide) {
        // As many passes as the shortest busy chain has segments left, with no lane ending within.
        size_t run = SIZE_MAX;
        for (size_t l = 0; l < kSideBySide; ++l)
            if (stride[l] != 0) run = std::min(run, static_cast<size_t>(end[l] - at[l]));
        // Each lane's reads and writes spelled out one after another rather than looped over.
        [&]<size_t... L>(std::index_sequence<L...>) {
            for (size_t pass = 0; pass < run; ++pass) {
                (lanes.Load(L, *at[L]), ...);
                lanes.Step(WormBodyPart::kFollowThresholdSquared);
                ((lanes.Store(L, *at[L]), at[L] += stride[L]), ...);
            }
        }(std::make_index_sequence<kSideBySide>{});
        for (size_t l = 0; l < kSideBySide; ++l) {
            if (at[l] != end[l]) continue;
            // The body's volumes follow while its records are still at hand.
            owner[l]->MoveBodyVolumes();
            if (!take(l)) --busy;
        }
    }
    // The rest of the busy lanes' chains, each alone from where its lane left it.
    for (size_t l = 0; l < kSideBySide; ++l) {
        if (stride[l] == 0) continue;
        WormBodyPart::Lanes<1> alone = lanes.Alone(l);
        for (WormBodyPart* part = at[l]; part != end[l]; ++part) {
            alone.Load(0, *part);
            alone.Step(WormBodyPart::kFollowThresholdSquared);
            alone.Store(0, *part);
        }
        owner[l]->MoveBodyVolumes();
    }
}

void WormController::MoveBodyVolumes() {
    Engine::ChainCollider* volumes = BodyVolumes();
    if (!volumes) return;
    const int count = std::min(static_cast<int>(bodyParts.size()), volumes->Count());
    const WormBodyPart* parts = bodyParts.data();
    volumes->SetCenters(count, [parts](int i) { return glm::vec2(parts[i].position.x, parts[i].position.y); });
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
