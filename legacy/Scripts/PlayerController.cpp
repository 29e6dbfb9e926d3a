/*
 * Drives the local player's worm. Each LateUpdate trails the body, reads the input, settles the
 * boost, picks a target point, then turns and moves the head. Trigger contacts go to
 * HandleContact, which feeds the worm, takes pickups or ends in HandlePlayerDeath. A death is then
 * either final at once or held open by a revive offer; finalDeathDone, deathHandledForOffer,
 * hasRevived and the scene's isReviveOffered decide which steps may still run. Waits that must
 * outlast the inactive worm are started on the match scene.
 */
#include "legacy/Scripts/PlayerController.h"

#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/LocalPreferences.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/task/Routines.h"
#include "engine/task/TaskScheduler.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "game/Scripts/GameLoop/MatchScene.h"
#include "game/Scripts/GameLoop/MatchSeams.h"
#include "game/Scripts/GameLoop/PlayerMarkerView.h"
#include "game/Scripts/MagnetPickupDetector.h"
#include "game/Scripts/GameLoop/WormBody.h"
#include "game/Scripts/Managers/MissionManager.h"
#include "game/Scripts/Panels/ReviveOffer.h"
#include "game/Scripts/GameLoop/WorldBooster.h"
#include "game/Scripts/NameTag.h"
#include "game/Scripts/GameLoop/WorldCurrency.h"
#include "legacy/Scripts/BoostersManager.h"
#include "legacy/Scripts/JoystickPositionController.h"

#include <glm/gtx/norm.hpp>

#include <cmath>

namespace Zelmora::Game {

// Taken from the offer's class so that the wait OpenOfferAfter makes without a panel uses the same
// value.
const float PlayerController::kReviveTimeout = ReviveOffer::kReviveTimeout;

using Engine::Clock;
using Engine::GameObject;

namespace {

// May be null, so callers test the result, and the service they want, before using it.
ZelmoraManager* Hub() { return ZelmoraManager::Ref; }

void Play(SoundType sound) {
    if (Hub() && Hub()->Audio) Hub()->Audio->PlaySound(sound);
}

float GetExtraSpeed() { return BoostersManager::GetExtraSpeed(); }
int GetScoreMultiplier() { return BoostersManager::GetScoreMultiplier(); }

// A volume switched off earlier in this physics step was taken by the first of two touches.
bool AlreadyTaken(const GameObject& other) {
    // An object without a collider counts as not yet taken.
    const auto* volume = other.GetComponent<Engine::Collider>();
    return volume && !volume->enabled();
}

// Gives zero for a near-zero vector instead of dividing by its length; RotateTowardsInput relies
// on that zero to recognise that there is no direction.
glm::vec3 Normalized(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : glm::vec3(0.0f);
}

}  // namespace

void PlayerController::RegisterTemplate(std::string_view name) {
    // The builder runs once for each worm made from the template, so every instance gets its own
    // head, glow, magnet and colliders.
    Engine::Templates::Register(name, [](Engine::Transform* parent) {
        GameObject* head = GameObject::Create("PlayerWorm", parent);
        head->tag = "PlayerHead";
        head->layer = MatchScene::kSnakeLayer;

        // The painted head faces +y; the worm moves along its local x, so the picture turns a quarter.
        GameObject* shape = GameObject::Create("HeadShape", &head->transform());
        shape->transform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
        auto* headShape = shape->AddComponent<Engine::SpriteRenderer>();

        GameObject* glow = GameObject::Create("HeadGlow", &head->transform());
        auto* glowShape = glow->AddComponent<Engine::SpriteRenderer>();
        glowShape->sortingOrder = 9;
        glowShape->color = Engine::Color(1.0f, 1.0f, 1.0f, 0.8f);

        // The magnet circle is drawn one unit in radius at scale 1; its volume is the same circle.
        GameObject* magnet = GameObject::Create("MagnetCircle", &head->transform());
        magnet->AddComponent<Engine::SpriteRenderer>(ArtNames::kMagnetCircle, 8);
        magnet->transform().SetLocalScale(glm::vec3(MagnetPickupDetector::kRadius, MagnetPickupDetector::kRadius, 1.0f));
        auto* magnetVolume = magnet->AddComponent<Engine::CircleCollider>();
        magnetVolume->radius = 1.0f;
        magnetVolume->listens = true;
        magnetVolume->listenMask = 1u << MatchScene::kFoodLayer;
        magnet->AddComponent<MagnetPickupDetector>()->magnetOwner = head;

        auto* collider = head->AddComponent<Engine::CircleCollider>();
        collider->radius = MatchScene::kHeadRadius;
        collider->listens = true;
        // Layer number n becomes bit n of the mask, so the head hears worms, food and pickups,
        // while the magnet's mask above holds the food layer alone.
        collider->listenMask = (1u << MatchScene::kSnakeLayer) | (1u << MatchScene::kFoodLayer) | (1u << MatchScene::kPickupLayer);

        auto* player = head->AddComponent<PlayerController>();
        player->headPart = head;
        player->headShape = headShape;
        player->headGlow = glow;
        player->magnetCircle = magnet;
        player->headCollider = collider;
        player->bodyPartRadius = MatchScene::kBodyRadius;
        player->isLocalPlayer = true;
        if (ZelmoraManager* hub = ZelmoraManager::Ref) {
            // Without a profile the glow falls back to skin 0.
            const int skin = hub->Data ? hub->Data->selectedWorm : 0;
            glowShape->SetSprite(ArtNames::WormGlow(hub->gameConfig, skin));
        }
        PlayerMarkerView::Attach(*head);
        return head;
    });
}

void PlayerController::Awake() {
    totalBodyParts = 0;
    currentFoodToBodypartCounter = 0;
    bodyParts.clear();
    targetPosition = glm::vec3(0.0f);
    myDirection = glm::vec3(0.0f);
    if (headGlow) headGlow->SetActive(false);
    if (magnetCircle) magnetCircle->SetActive(false);
    if (Hub() && Hub()->Data) skinID = Hub()->Data->selectedWorm;
    isLocalPlayer = true;
}

void PlayerController::Start() {
    // The scene does not list this worm until CreateWorm has returned, because AddWorm comes after
    // it.
    CreateWorm(gameObject(), false);
    if (GameScene* scene = GameScene::Ref) {
        scene->playerWormController = this;
        scene->playerController = this;
        scene->AddWorm(this);
    }
    nickname = Engine::LocalPreferences::GetString("PlayerName", "You");
    // Covers a name that was stored as an empty string.
    if (nickname.empty()) nickname = "You";
    MatchSeams::CreateNameTag(gameObject());
    if (GameObject* tag = nameTag.Get())
        if (auto* own = tag->GetComponent<NameTag>()) own->MarkAsPlayer();
}

void PlayerController::OnDestroy() {
    // The pointer check keeps a worm that is no longer the registered player from wiping its
    // successor. The score and length are saved first, because PlayerCamera reads
    // lastPlayerBodyParts as soon as playerWormController is null.
    if (GameScene* scene = GameScene::Ref; scene && scene->playerController == this) {
        scene->lastPlayerScore = score;
        scene->lastPlayerBodyParts = totalBodyParts;
        scene->playerController = nullptr;
        scene->playerWormController = nullptr;
    }
    WormController::OnDestroy();
}

void PlayerController::OnTriggerEnter(Engine::Collider& other) { HandleContact(other.gameObject()); }

bool PlayerController::FollowsThisFrame() const { return !GameScene::isGameFinished && !GameScene::isGamePaused; }

// The order matters. The body follows before the head moves, so it works from where the head stood
// after the last frame. The directional input is refreshed before Get2dMousePosition asks whether
// it is active, and the boost is settled before MoveTowardsInput multiplies by it. The turn comes
// before the move, so the step already uses the new heading.
void PlayerController::LateUpdate() {
    if (!FollowsThisFrame()) return;
    FollowBodyPartsThisFrame();
    directional.Update();
    const int control = static_cast<int>(GameScene::platformType);
    HandleBoostState(control);
    targetPosition = Get2dMousePosition(control);
    myDirection = GetDirectionToMouse();
    RotateTowardsInput();
    MoveTowardsInput();
}

void PlayerController::HandleBoostState(int _ctrlType) {
    bool wanted = Engine::Input::GetKey(Engine::Key::Space) || GameScene::speedBoostButtonIsPressed ||
                  DirectionalSteering::BoostHeld();
    if (_ctrlType == static_cast<int>(PlatformType::Desktop) && Engine::Input::GetMouseButton(Engine::MouseButton::Left))
        wanted = true;
    // An external controller has the last word in both directions: it can boost without any key
    // held and can cancel a boost the input asked for.
    if (externalControl) wanted = externalControl(*this).boost;

    // Boosting is paid for in segments, so it ends at the minimum length even while the button
    // stays down.
    if (wanted && totalBodyParts > minimumBodyparts) {
        boostMultiplier = GameScene::moveSpeedBoostMax;
        bodypartsFollowDelay = GameScene::bodypartsFollowDelayBoost;
        ReduceBodyparts();
        if (headGlow) headGlow->SetActive(true);
    } else {
        boostMultiplier = 1.0f;
        // The delay shrinks as the booster's speed grows, so the segments keep up: an extra speed
        // of 2 halves it. The boost branch uses its own fixed delay instead.
        bodypartsFollowDelay = GameScene::bodypartsFollowDelayNormal / (boostMultiplier * GetExtraSpeed());
        if (headGlow) headGlow->SetActive(false);
    }
}

void PlayerController::ReduceBodyparts() {
    bodyReduceCounter += 1;
    // Called once per boosting frame, this lets one call in framesNeededForBodyReduce through. The
    // count is kept when the boost is released, so short bursts add up: with a setting of 20, two
    // bursts of 10 frames cost one segment.
    if (bodyReduceCounter % framesNeededForBodyReduce != 0) return;
    bodyReduceCounter = 0;
    if (Hub() && Hub()->Content) Hub()->Content->CreateZelmoraNumbers("-1", transform().GetPosition(), Hub()->gameConfig.loseColor);
    RemoveLastBodyPart();
    // Runs after the removal, so the size and speed are worked out from the reduced length.
    UpdateVisualSizeAndSpeed(totalBodyParts);
}

glm::vec3 PlayerController::Get2dMousePosition(int _ctrlType) const {
    const glm::vec3 head = transform().GetPosition();
    // The callback takes a non-const controller, hence the cast in this const method.
    // HandleBoostState calls it separately for the boost flag, so it runs twice in a frame and
    // should give consistent answers both times.
    if (externalControl) return externalControl(const_cast<PlayerController&>(*this)).target;
    // The keys or a controller's stick steer by direction on any platform while last used.
    if (directional.active()) {
        const glm::vec2 d = directional.direction();
        // The distance of 2 does not affect speed, since GetDirectionToMouse normalises the
        // result: a head at (5, 1) steered by (0, 1) gets the target (5, 3) and the direction (0,
        // 1) again.
        return {head.x + 2.0f * d.x, head.y + 2.0f * d.y, head.z};
    }
    if (_ctrlType == static_cast<int>(PlatformType::Mobile)) {
        glm::vec2 d(0.0f);
        if (JoystickPositionController::Instance) d = JoystickPositionController::Instance->GetDirection();
        // With no joystick, or no direction from it, the target lies straight ahead of the head
        // and the worm holds its course.
        if (glm::length2(d) < 1e-10f) d = glm::vec2(transform().GetRight());
        return {head.x + 2.0f * d.x, head.y + 2.0f * d.y, head.z};
    }
    if (_ctrlType == static_cast<int>(PlatformType::Desktop)) {
        // A target on the head itself gives a zero direction, so the worm keeps its heading and
        // goes on moving.
        if (!mainCamera) return head;
        const glm::vec2 mouse = Engine::Input::mousePosition();
        // The world point is wanted at the head's depth, so the distance along z between camera
        // and head is passed with the mouse position.
        const float depth = std::abs(mainCamera->transform().GetPosition().z - head.z);
        glm::vec3 p = mainCamera->ScreenToWorldPoint({mouse.x, mouse.y, depth});
        return {p.x, p.y, head.z};
    }
    return glm::vec3(0.0f);
}

glm::vec3 PlayerController::GetDirectionToMouse() const {
    const glm::vec3 d = targetPosition - transform().GetPosition();
    // Dropping z keeps the steering in the plane, so a depth difference cannot shorten the x and y
    // parts of the direction.
    return Normalized(glm::vec3(d.x, d.y, 0.0f));
}

void PlayerController::RotateTowardsInput() {
    const glm::vec3 direction = Normalized(myDirection);
    // Without this return atan2(0, 0) would give a heading of 0 and turn an unsteered worm towards
    // +x.
    if (direction == glm::vec3(0.0f)) return;
    const float heading = std::atan2(direction.y, direction.x);
    const glm::quat goal = glm::angleAxis(heading, glm::vec3(0.0f, 0.0f, 1.0f));
    Engine::Transform& t = transform();
    const glm::quat current = t.GetRotation();
    const float step = rotationSpeed * 100.0f * Clock::deltaTime;
    const float angle = AngleBetween(current, goal);
    // Handled apart because the fraction below divides by this angle.
    if (angle == 0.0f) {
        t.SetRotation(goal);
        return;
    }
    // Slerp by step / angle turns at a steady rate whatever the distance left: a step of 3 against
    // an angle of 12 covers a quarter of the way. The cap at 1 makes the last step land on the
    // goal instead of passing it.
    t.SetRotation(glm::slerp(current, goal, std::min(1.0f, step / angle)));
}

void PlayerController::MoveTowardsInput() {
    Engine::Transform& t = transform();
    // The move follows the head's own heading and not the line to the target, so a worm that is
    // still turning travels in a curve.
    const glm::vec3 forward = t.GetRight();
    t.SetPosition(t.GetPosition() + forward * (GetExtraSpeed() * currentMoveSpeed * boostMultiplier * Clock::deltaTime));
}

void PlayerController::HandleContact(GameObject& other) {
    GameScene* scene = GameScene::Ref;
    // A worm that has died this step ignores whatever else its head touched in the same step.
    if (finalDeathDone || (scene && scene->isReviveOffered)) return;
    ZelmoraManager* hub = Hub();
    // Default settings stand in when there is no hub, so scores and colours can be read without
    // further checks.
    const GameConfig defaults;
    const GameConfig& config = hub ? hub->gameConfig : defaults;

    const glm::vec3 head = transform().GetPosition();
    auto gain = [&] {
        if (hub && hub->Content) hub->Content->CreateZelmoraNumbers("+1", head, config.gainColor);
    };
    auto eliminated = [&] {
        if (hub && hub->Content) hub->Content->CreateEliminationIndicator(head);
    };
    const bool food = other.CompareTag("Food") || other.CompareTag("PlayerFood");
    // This test covers food alone; boosters and currency are guarded by their own IsAvailable
    // further down.
    if (food && AlreadyTaken(other)) return;

    if (other.CompareTag("Food")) {
        currentFoodToBodypartCounter += 1;
        // Both kinds of food raise the same counter, and each kind tests it against its own
        // divisor. With a divisor of 3, the bites that bring the counter to 3, 6 and 9 add a
        // segment if they are of that kind. The item is absorbed on every bite, whether or not the
        // worm grows.
        if (currentFoodToBodypartCounter % GameScene::foodIntoBodypart == 0) {
            gain();
            AddBodypartPlayer(config.normalFoodScore * GetScoreMultiplier());
        }
        MatchSeams::AbsorbFood(other, gameObject(), true);
        Play(SoundType::EatFood);
    }
    if (other.CompareTag("PlayerFood")) {
        currentFoodToBodypartCounter += 1;
        if (currentFoodToBodypartCounter % GameScene::ghostfoodIntoBodypart == 0) {
            gain();
            AddBodypartPlayer(config.ghostFoodScore * GetScoreMultiplier());
        }
        MatchSeams::AbsorbFood(other, gameObject(), true);
        Play(SoundType::EatFood);
    }
    if (other.CompareTag("IngameBooster")) {
        auto* pickup = other.GetComponent<WorldBooster>();
        // A pickup that is not available is ignored, so a repeated touch neither activates the
        // booster nor counts it again.
        if (pickup && pickup->IsAvailable()) {
            Play(SoundType::EatFood);
            if (BoostersManager::instance) BoostersManager::instance->ActivateBoosterIngame(static_cast<int>(pickup->boosterType));
            if (scene) ++scene->arenaBoostersTaken;
            pickup->Reposition();
        }
    }
    if (other.CompareTag("WorldCurrency")) {
        auto* currency = other.GetComponent<WorldCurrency>();
        if (currency && currency->IsAvailable()) {
            Play(SoundType::EatFood);
            if (scene) {
                if (currency->type == RewardType::Gems) scene->matchStats.collectedGems += 1;
                if (currency->type == RewardType::Coins) scene->matchStats.collectedCoins += 1;
                scene->matchStats.hasItems = true;
            }
            currency->Absorb(&gameObject(), true);
        }
    }
    // Tested before isImmortal, so the protection after a revive covers contact with other worms
    // but not the border.
    if (other.CompareTag("Border")) {
        eliminated();
        HandlePlayerDeath();
        return;
    }
    if (isImmortal) return;
    if (other.CompareTag("BotHead")) {
        eliminated();
        HandlePlayerDeath();
        return;
    }
    if (other.CompareTag("BotBody")) {
        // The reward uses the player's length at the moment of contact, before any death handling
        // starts. Running into a bot's head gives no such reward.
        if (WormController* owner = WormBody::OwnerOf(other)) owner->ConvertKillRewardToBodyParts(totalBodyParts);
        eliminated();
        HandlePlayerDeath();
    }
}

// Depends on its arguments alone. A score of 30 qualifies and 29 does not; in QuickMode exactly 10
// seconds left is too late while 10.5 is enough, and EndlessMode ignores the clock. A worm that
// has already revived, or has an offer pending, is refused.
bool PlayerController::ReviveEligible(bool revived, bool offerPending, int playerScore, GameModeType mode,
                                      float remainingGameTime) {
    if (revived || offerPending || playerScore < 30) return false;
    if (mode == GameModeType::EndlessMode) return true;
    return mode == GameModeType::QuickMode && remainingGameTime > 10.0f;
}

bool PlayerController::RevivePossible() const {
    const GameScene* scene = GameScene::Ref;
    if (!scene) return false;
    return ReviveEligible(hasRevived, scene->isReviveOffered, score, scene->mode(), scene->remainingGameTime);
}

void PlayerController::HandlePlayerDeath() {
    Play(SoundType::PlayerSquish);
    if (Hub() && Hub()->Audio) Hub()->Audio->Vibrate();

    GameScene* scene = GameScene::Ref;
    if (!scene || !RevivePossible()) {
        FinalizeDeath();
        return;
    }

    // Raised before HandleDeath, so KeepsBodyAfterDeath already answers true while it runs, and so
    // later contacts in the same step are dropped by HandleContact.
    scene->isReviveOffered = true;
    HandleDeath();
    // Tells FinalizeDeath that HandleDeath has been done, so declining the offer does not run it a
    // second time.
    deathHandledForOffer = true;
    scene->RemoveWorm(this);
    if (GameObject* tag = nameTag.Get()) tag->SetActive(false);
    SetBodyPartsActive(false);
    gameObject().SetActive(false);
    // The worm is inactive now, so the wait belongs to the match scene.
    Engine::Routines::Start(*scene, OpenOfferAfter(2.0f));
}

Engine::Task<> PlayerController::OpenOfferAfter(float secondsToWait) {
    // The match can change during a wait, so the scene and its flags are read afresh afterwards;
    // DeclineOffer tests them again after the longer wait.
    co_await Engine::Delay(secondsToWait);
    GameScene* scene = GameScene::Ref;
    // The clock may have ended the match meanwhile; there is nothing left to offer then.
    if (!scene || !scene->isReviveOffered || GameScene::isGameFinished) co_return;
    if (scene->reviveOffer) {
        scene->reviveOffer->OpenPanel();
        co_return;
    }
    // A scene without the offer's panel (a bare test scene) answers as a player who lets the
    // countdown run out.
    co_await Engine::Delay(kReviveTimeout);
    DeclineOffer();
}

void PlayerController::DeclineOffer() {
    GameScene* scene = GameScene::Ref;
    // Makes a second answer harmless: once the offer has been accepted or declined, the flag is
    // down and nothing more happens.
    if (!scene || !scene->isReviveOffered) return;
    scene->isReviveOffered = false;
    // Replaces the offer flag just cleared, so KeepsBodyAfterDeath still answers true during
    // FinalizeDeath.
    scene->isPlayerReviving = true;
    hasRevived = true;
    FinalizeDeath();
}

void PlayerController::PlayGameOver() { Play(SoundType::GameOver); }

Engine::Task<> PlayerController::GameOverAfter(float secondsToWait) {
    co_await Engine::Delay(secondsToWait);
    Play(SoundType::GameOver);
}

void PlayerController::FinalizeDeath() {
    // The death can be finalised once per worm; a further call must not restart the game over
    // sound or the end of the match.
    if (finalDeathDone) return;
    finalDeathDone = true;
    if (Hub() && Hub()->Audio) Hub()->Audio->StopMusic();
    GameScene* scene = GameScene::Ref;
    // The sound is due after this worm may be gone, so the match scene keeps the wait.
    if (scene) Engine::Routines::Start(*scene, GameOverAfter(0.5f));
    if (!deathHandledForOffer) HandleDeath();
    if (scene) {
        scene->lastPlayerScore = score;
        scene->lastPlayerBodyParts = totalBodyParts;
        scene->RemoveWorm(this);
        // A reason recorded earlier is kept; "death" fills in when there is none.
        if (scene->endReason.empty()) scene->endReason = "death";
        scene->ProcessMatchEnd(3.0f);
    }
}

void PlayerController::OnReviveAccepted() {
    GameScene* scene = GameScene::Ref;
    // Set before the worm is active again, so a bot at the new position cannot kill it on arrival.
    isImmortal = true;
    hasRevived = true;
    if (scene) {
        scene->isReviveOffered = false;
        scene->isPlayerReviving = true;
    }
    // The next death must run HandleDeath again. With hasRevived set, that death gets no second
    // offer and is final.
    deathHandledForOffer = false;
    if (GameObject* tag = nameTag.Get()) tag->SetActive(true);
    gameObject().SetActive(true);
    if (headCollider) headCollider->SetEnabled(true);
    SetBodyPartsActive(true);

    Engine::Transform& t = transform();
    const glm::vec3 p = GameScene::GetRandomPositionInMap();
    // The head keeps its own depth; just x and y come from the random position.
    t.SetPosition({p.x, p.y, t.GetPosition().z});
    t.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Brings the segments along to the new spot; otherwise they would still lie where the worm
    // died.
    SetAllBodyPartsPosition({p.x, p.y});
    if (headGlow) headGlow->SetActive(false);
    if (scene && scene->respawnCounterGo) scene->respawnCounterGo->SetActive(true);
    // This routine belongs to the worm itself, so it is started after the worm has been made
    // active again.
    StartCountdown(5, [this] { EndProtection(); });
    // Undoes the RemoveWorm made when the offer began.
    if (scene) scene->AddWorm(this);
    if (Hub() && Hub()->Mission) Hub()->Mission->ReportAchievement(AchievementType::Respawn_Hero, 1);
}

void PlayerController::StartCountdown(int fromSeconds, std::function<void()> onComplete) {
    Engine::Routines::Start(*this, CountdownRoutine(fromSeconds, std::move(onComplete)));
}

// Starting from 5 it shows 5, 4, 3, 2, 1 for a second each and calls onComplete after about five
// seconds; a start of 0 or less calls it without waiting. The callback is taken by value, so it
// lives in the coroutine's frame across the waits.
Engine::Task<> PlayerController::CountdownRoutine(int fromSeconds, std::function<void()> onComplete) {
    for (int s = fromSeconds; s >= 1; --s) {
        if (GameScene::Ref) GameScene::Ref->UpdateCountdown(static_cast<float>(s));
        co_await Engine::Delay(1.0f);
    }
    if (onComplete) onComplete();
}

void PlayerController::EndProtection() {
    isImmortal = false;
    if (GameScene* scene = GameScene::Ref) {
        if (scene->respawnCounterGo) scene->respawnCounterGo->SetActive(false);
        // With the offer flag already down, KeepsBodyAfterDeath answers false from here on, so a
        // later death is treated as an ordinary one.
        scene->isPlayerReviving = false;
    }
}

// Reports just the food eaten since the last call: a counter of 12 with 7 already tallied adds 5
// to the match, the profile and the mission. Repeated calls therefore count nothing twice.
void PlayerController::TallyFood() {
    const int fresh = currentFoodToBodypartCounter - foodTallied;
    if (fresh <= 0) return;
    foodTallied = currentFoodToBodypartCounter;
    if (GameScene::Ref) GameScene::Ref->matchStats.foodCollected += fresh;
    if (Hub() && Hub()->Data) Hub()->Data->profileFoodCollected += fresh;
    if (Hub() && Hub()->Mission) Hub()->Mission->ReportProgress(MissionType::CollectFood, fresh);
}

bool PlayerController::KeepsBodyAfterDeath() const {
    const GameScene* scene = GameScene::Ref;
    return scene && (scene->isReviveOffered || scene->isPlayerReviving);
}

}  // namespace Zelmora::Game
