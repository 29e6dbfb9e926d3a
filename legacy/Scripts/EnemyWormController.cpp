/*
 * Steers a computer worm and settles what its head touches. Each running frame the body parts
 * follow, the timers pick a new destination or start a boost, and then the head turns and moves.
 * Destinations come from a search around the worm, or from EvadeCollision when the sensor reports
 * an obstacle; both write currentTargetWorldPos, and the latest one wins. Trigger contacts lead to
 * growth, visibility or Die, which runs once and stops the per-frame work through the dead flag.
 */
#include "legacy/Scripts/EnemyWormController.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Templates.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "game/Scripts/GameLoop/GamertagFactory.h"
#include "game/Scripts/GameLoop/MatchSeams.h"
#include "game/Scripts/GameLoop/WormBody.h"
#include "game/Scripts/KillAnnouncer.h"
#include "game/Scripts/ModeGoalPanel.h"
#include "game/Scripts/Managers/MissionManager.h"
#include "legacy/Scripts/BotSensorController.h"
#include "legacy/Scripts/FoodItem.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Zelmora::Game {

using namespace Engine;

namespace {

// Compared with a squared length: 1e-10 is the square of 0.00001, the same limit as the one for
// normalising below.
constexpr float kZeroSquared = 1e-10f;
constexpr float kNormaliseEpsilon = 0.00001f;
// The head picture faces up; our worms head along their x axis.
constexpr float kHeadPictureTurn = -90.0f;
constexpr int kGlowSortingOrder = 9;

const GameConfig& Catalogue() {
    static const GameConfig defaults;
    return ZelmoraManager::Ref ? ZelmoraManager::Ref->gameConfig : defaults;
}

// Answers false when there is no scene or no player worm, so contacts then follow the ordinary
// rules.
bool PlayerIsImmortal() {
    return GameScene::Ref && GameScene::Ref->playerWormController && GameScene::Ref->playerWormController->isImmortal;
}

}  // namespace

Transform& EnemyWormController::Head() const { return headPart ? headPart->transform() : transform(); }

void EnemyWormController::ShowGlow(bool value) {
    if (headGlow) headGlow->SetActive(value);
}

void EnemyWormController::Awake() {
    totalBodyParts = 0;
    bodyParts.clear();
    // A zero destination means "none yet": MoveTowardsTarget keeps the worm still until a search
    // sets another.
    targetPosition = glm::vec3(0.0f);
    myDirection = glm::vec3(0.0f);
    currentTargetWorldPos = glm::vec3(0.0f);
    ShowGlow(false);
    distanceToTarget = std::numeric_limits<float>::infinity();
    isBoosting = false;
    ResetSpeedBoost();
}

void EnemyWormController::Start() {
    snakeMask = Layers::GetMask({"Snake"});
    foodMask = Layers::GetMask({"Food"});
    // The skin must be drawn before the glow's sprite is chosen, as the glow is looked up by skin.
    skinID = GetRandomSkinID();
    if (headGlow) {
        if (auto* glow = headGlow->GetComponent<SpriteRenderer>()) glow->SetSprite(ArtNames::WormGlow(Catalogue(), skinID));
    }
    CreateWorm(gameObject(), true);
    if (GameScene::Ref) GameScene::Ref->AddWorm(this);
    nickname = GamertagFactory::instance ? GamertagFactory::instance->GenerateNickname() : gameObject().name;
    MatchSeams::CreateNameTag(gameObject());
}

void EnemyWormController::OnDestroy() {
    // The delayed call holds this worm's pointer, so it is stopped before the base class tears the
    // worm down.
    tweenBoost.Kill();
    WormController::OnDestroy();
}

bool EnemyWormController::FollowsThisFrame() const {
    return GameScene::isGameStarted && !GameScene::isGameFinished && !GameScene::isGamePaused && !dead;
}

// Returning before the timers means that paused time counts towards neither cooldown. The body
// parts follow before the head moves, so they trail the place it had reached by the frame before.
// A destination picked here is used by the move at the end of the same frame.
void EnemyWormController::LateUpdate() {
    if (!FollowsThisFrame()) return;
    FollowBodyPartsThisFrame();
    findTargetTimer += Clock::deltaTime;
    speedBoostTimer += Clock::deltaTime;
    if (findTargetTimer >= targetCooldown) FindNewTarget();
    if (speedBoostTimer >= speedBoostCooldown) {
        SpeedBoost();
        speedBoostTimer = 0.0f;
        speedBoostCooldown = GetRandomSpeedBoostInterval();
    }
    MoveTowardsTarget();
}

// The timer restarts with a freshly drawn cooldown, so worms that spawn together do not keep
// changing course together.
void EnemyWormController::FindNewTarget() {
    currentTargetWorldPos = CalculateNewTarget();
    findTargetTimer = 0.0f;
    targetCooldown = GetRandomTargetCooldown();
}

float EnemyWormController::GetRandomTargetCooldown() { return Random::Range(kMinTargetCooldown, kMaxTargetCooldown); }

float EnemyWormController::GetRandomSpeedBoostInterval() { return Random::Range(kMinBoostInterval, kMaxBoostInterval); }

// Heads for the nearest food within kSearchRadius, unless a player's head or body, or another
// computer worm's body, is in reach; then it takes a random point of the field, as it does when
// there is no food. The worm's own segments are on the searched layer too, so they are told apart
// by owner; without that test a worm would find itself a threat.
glm::vec3 EnemyWormController::CalculateNewTarget() {
    const GameConfig& config = Catalogue();
    const float x = Random::Range(config.minimumFieldX, config.maximumFieldX);
    const float y = Random::Range(config.minimumFieldY, config.maximumFieldY);
    const glm::vec3 randomPoint(x, y, 0.0f);

    const glm::vec3 me = transform().GetPosition();
    const glm::vec2 here(me.x, me.y);
    std::vector<Collider*>& near = found;
    Physics::OverlapCircle(here, kSearchRadius, snakeMask, near);
    const bool threatened = std::any_of(near.begin(), near.end(), [this](Collider* c) {
        GameObject& o = c->gameObject();
        if (o.CompareTag("PlayerHead") || o.CompareTag("PlayerBody")) return true;
        if (!o.CompareTag("BotBody")) return false;
        const WormController* owner = WormBody::OwnerOf(o);
        return owner && owner != this;
    });
    if (threatened) return randomPoint;

    // The same buffer as `near`, reused to spare an allocation. The threat test must be finished
    // by now, as this search replaces its results.
    std::vector<Collider*>& food = found;
    Physics::OverlapCircle(here, kSearchRadius, foodMask, food);
    return food.empty() ? randomPoint : GetClosestPosition(food);
}

// Compares squared distances, which rank the same without a square root: an offset of (3, 4) gives
// 25 and beats (0, 6) with 36. The first of equal distances wins, and an empty list gives the
// worm's own position.
glm::vec3 EnemyWormController::GetClosestPosition(const std::vector<Collider*>& objects) const {
    const glm::vec3 me = transform().GetPosition();
    glm::vec3 best = me;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (Collider* c : objects) {
        const glm::vec3 p = c->transform().GetPosition();
        const glm::vec3 d = p - me;
        const float distance = glm::dot(d, d);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = p;
        }
    }
    return best;
}

void EnemyWormController::SpeedBoost() {
    isBoosting = true;
    boostMultiplier = GameScene::moveSpeedBoostMax;
    bodypartsFollowDelay = GameScene::bodypartsFollowDelayBoost;
    // Only worms near the player's view show the glow; HandleContact lights it later if a boosting
    // worm comes into range.
    if (isVisible) ShowGlow(true);
    ReduceBodyparts();
    // An earlier boost's timer still runs and ends this boost when it fires, as it always has.
    tweenBoost = Tween::DelayedCall(boostDurationWait, [this] { ResetSpeedBoost(); }).SetTarget(*this);
}

void EnemyWormController::ResetSpeedBoost() {
    isBoosting = false;
    boostMultiplier = 1.0f;
    bodypartsFollowDelay = GameScene::bodypartsFollowDelayNormal;
    ShowGlow(false);
}

// SpeedBoost calls this once for each boost, so the counter goes up by boosts. With a threshold of
// 3 the first two cost nothing, the third takes the last part and starts the count again. Size and
// speed are worked out anew after the removal, from the new count.
void EnemyWormController::ReduceBodyparts() {
    bodyReduceCounter += 1;
    if (bodyReduceCounter % framesNeededForBodyReduce != 0) return;
    bodyReduceCounter = 0;
    RemoveLastBodyPart();
    UpdateVisualSizeAndSpeed(totalBodyParts);
}

void EnemyWormController::MoveTowardsTarget() {
    if (glm::dot(currentTargetWorldPos, currentTargetWorldPos) < kZeroSquared) return;
    targetPosition = currentTargetWorldPos;
    myDirection = targetPosition - Head().GetPosition();
    // Turn first, then move: the step uses the direction the head faces after the turn.
    RotateTowardsInput();
    MoveTowardsInput();
}

void EnemyWormController::RotateTowardsInput() {
    const float length = glm::length(myDirection);
    // A head standing on its target has no direction; the check avoids a division by zero that
    // would spread NaN into the rotation.
    myDirection = length > kNormaliseEpsilon ? myDirection / length : glm::vec3(0.0f);
    Transform& head = Head();
    // The head turns about z only: its angle about z is the roll of its rotation, which is what
    // the full Euler angles would give as their z, without working out the other two each frame.
    float current = glm::degrees(glm::roll(head.GetRotation()));
    // Brings the angle into 0 to 360, for example -30 to 330.
    current -= std::floor(current / 360.0f) * 360.0f;
    const float wanted = glm::degrees(std::atan2(myDirection.y, myDirection.x));
    float delta = wanted - current;
    // Takes the shorter way round. From 350 to 10 the difference is -340, which wraps to 20, so
    // the head turns on through 360; from 10 to 350 it is 340, which becomes -20.
    delta -= std::floor(delta / 360.0f) * 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    // Covers a share of the remaining angle, so the turn slows as it closes in. The clamp to 1
    // keeps a long frame from turning past the wanted angle: 0.1 of 20 degrees from 350 gives 352.
    const float angle = current + delta * std::clamp(Clock::deltaTime * rotationSpeed, 0.0f, 1.0f);
    head.SetRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 0.0f, 1.0f)));
}

void EnemyWormController::MoveTowardsInput() {
    Transform& head = Head();
    head.Translate(head.GetRight() * (currentMoveSpeed * boostMultiplier * Clock::deltaTime));
    distanceToTarget = glm::distance(head.GetPosition(), currentTargetWorldPos);
    // Arriving picks the next destination at once but leaves the search timer alone, so the timed
    // search still comes when it was due.
    if (distanceToTarget < kArrivalDistance) currentTargetWorldPos = CalculateNewTarget();
}

// Puts the destination on the far side of the head from the hit, kEvadeFactor times as far away.
// With the head at (10, 5) and the hit at (12, 5) it lies 2 x kEvadeFactor to the left at the same
// height. The search timer keeps running, so the next timed search replaces it.
void EnemyWormController::EvadeCollision(const glm::vec3& hitPoint) {
    ResetSpeedBoost();
    const glm::vec3 head = Head().GetPosition();
    currentTargetWorldPos = head + (head - hitPoint) * kEvadeFactor;
}

void EnemyWormController::Die() {
    if (dead) return;
    // Set before the rest, so a second call during the death handling returns at once.
    dead = true;
    tweenBoost.Kill();
    HandleDeath();
    if (GameScene::Ref) GameScene::Ref->RemoveWorm(this);
}

void EnemyWormController::OnTriggerEnter(Collider& other) { HandleContact(other.gameObject()); }

void EnemyWormController::OnTriggerExit(Collider& other) {
    // Mirrors the entry in HandleContact: only leaving the proximity checker ends visibility, and
    // other exits mean nothing here.
    if (!other.gameObject().CompareTag("ProximityChecker")) return;
    isVisible = false;
    ShowGlow(false);
}

void EnemyWormController::HandleContact(GameObject& other) {
    // A worm that died in this physics step ignores the rest of what its head touched in it.
    if (dead) return;
    const GameConfig& config = Catalogue();

    if (other.CompareTag("ProximityChecker")) {
        isVisible = true;
        if (isBoosting) ShowGlow(true);
        return;
    }
    const bool ghost = other.CompareTag("PlayerFood");
    if (other.CompareTag("Food") || ghost) {
        // Both kinds of food share this counter, but each tests it against its own step. With a
        // step of 5, the 5th and 10th items bring growth; the others are only absorbed. The test
        // for a step above 0 guards the remainder against division by zero.
        currentFoodToBodypartCounter += 1;
        const int every = ghost ? GameScene::ghostfoodIntoBodypart : GameScene::foodIntoBodypart;
        if (every > 0 && currentFoodToBodypartCounter % every == 0)
            AddBodypartsImmediate(ghost ? config.ghostFoodScore : config.normalFoodScore);
        if (auto* food = other.GetComponent<FoodItem>()) food->Absorb(&gameObject(), isVisible);
        return;
    }

    // Stays null for the worm's own body and for the body of an immortal player, so neither
    // contact kills.
    WormController* owner = nullptr;
    if (other.CompareTag("PlayerBody") && !PlayerIsImmortal()) {
        owner = WormBody::OwnerOf(other);
    } else if (other.CompareTag("BotBody")) {
        if (WormController* body = WormBody::OwnerOf(other); body != this) owner = body;
    }
    if (owner) {
        // The reward is based on this worm's length, so it is given before Die handles the body.
        // The announcer, the battle royale goal, the missions and the kill count follow only when
        // the local player owns the body that was hit.
        owner->ConvertKillRewardToBodyParts(totalBodyParts);
        if (owner->isLocalPlayer) {
            if (GameScene* scene = GameScene::Ref) {
                if (scene->killAnnouncer) scene->killAnnouncer->PlayElimination();
                if (scene->mode() == GameModeType::BattleRoyale && scene->modeGoalPanel) scene->modeGoalPanel->AddValue(1);
            }
            if (ZelmoraManager* hub = ZelmoraManager::Ref; hub && hub->Mission) {
                hub->Mission->ReportProgress(MissionType::EliminatePlayers, 1);
                hub->Mission->ReportAchievement(AchievementType::Worm_Buster, 1);
                hub->Mission->ReportAchievement(AchievementType::Worm_Hunter, 1);
            }
            if (GameScene::Ref) GameScene::Ref->matchStats.sessionKills += 1;
        }
        Die();
        return;
    }

    // Meeting a head or the border kills this worm without a reward for anyone.
    const bool lethalHead = (other.CompareTag("PlayerHead") && !PlayerIsImmortal()) || other.CompareTag("BotHead");
    if (lethalHead || other.CompareTag("Border")) Die();
}

void EnemyWormController::RegisterTemplate(std::string_view name) {
    Templates::Register(name, [](Transform* parent) {
        GameObject* head = GameObject::Create("Bot", parent);
        // Other worms' contacts recognise a deadly head by this tag, and the layer is the one that
        // snakeMask searches.
        head->tag = "BotHead";
        head->layer = Layers::NameToLayer("Snake");
        auto* volume = head->AddComponent<CircleCollider>();
        volume->radius = 0.5f;
        volume->listens = true;

        GameObject* picture = GameObject::Create("HeadShape", &head->transform());
        picture->transform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, kHeadPictureTurn));
        auto* headRenderer = picture->AddComponent<SpriteRenderer>();

        GameObject* glow = GameObject::Create("HeadGlow", &head->transform());
        glow->transform().SetLocalScale(glm::vec3(1.8f, 1.8f, 1.0f));
        glow->AddComponent<SpriteRenderer>()->sortingOrder = kGlowSortingOrder;

        // One sensor just ahead of the head, looking where the head goes.
        GameObject* sensor = GameObject::Create("Sensor", &head->transform());
        // Just beyond the collider's radius of 0.5, so the ray starts outside the head's own
        // circle. The sensor keeps its default sensorID of 0, the one that makes the worm evade.
        sensor->transform().SetLocalPosition(glm::vec3(0.55f, 0.0f, 0.0f));
        sensor->AddComponent<BotSensorController>();

        auto* worm = head->AddComponent<EnemyWormController>();
        // The worm's own object is the head, so Head() and transform() give the same place for
        // worms built here.
        worm->headPart = head;
        worm->headShape = headRenderer;
        worm->headGlow = glow;
        worm->headCollider = volume;
        return head;
    });
}

}  // namespace Zelmora::Game
