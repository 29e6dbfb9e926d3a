// Every worm in the arena, the player's and the computer's: a head that moves along its own local
// x axis, followed by a chain of body segments that each chase the one in front. This base keeps
// what both kinds share: creating the worm with its starting length, growth events, adding and
// removing segments, size and top speed as functions of the length, the follow step, death (ghost
// food, a replacement computer worm, the camera shake) and the kill reward. PlayerController
// (legacy/Scripts) and EnemyWormController derive from it and add steering, boosting and contacts;
// their own late step runs the follow step first (FollowBodyPartsThisFrame, which advances every
// worm's chain at once).
//
// Scene wiring: the worm's own object is normally its head (`headPart`), tagged "PlayerHead" or
// "BotHead" and carrying the head's trigger volume. The segments are records in `bodyParts`, one
// contiguous list walked by the follow step; `bodyPartsHolder`, a root object of its own tagged
// "PlayerBody" or "BotBody", draws them and holds one trigger volume per segment (WormBody), so a
// body of any length is two components and a stream of records, not an object per segment.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "game/Scripts/GameLoop/WormBodyPart.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Zelmora::Engine {
class Camera;
class ChainCollider;
class GameObject;
class SpriteRenderer;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class WormBody;

class WormController : public Engine::Component {
public:
    // Growth events minus removed segments; the score label and the live ranking show it.
    int score = 0;
    // Top speed in units per second after the length penalty.
    float currentMoveSpeed = 9.0f;
    // 1, or GameScene::moveSpeedBoostMax while boosting.
    float boostMultiplier = 1.0f;
    float rotationSpeed = 4.5f;
    // Smoothing time of the segments in seconds; the derived classes set it every frame.
    float bodypartsFollowDelay = 0.0f;
    float sizeBasedSpeedPenalty = 0.0015f;
    // Food items this worm has eaten; every n-th one is a growth event.
    int currentFoodToBodypartCounter = 0;
    // Boosting frames (player) or boost starts (computer worms) counted towards the boost cost.
    int bodyReduceCounter = 0;
    int framesNeededForBodyReduce = 70;
    // A worm may boost only while it has more segments than this.
    int minimumBodyparts = 3;
    glm::vec3 targetPosition{0.0f};
    glm::vec3 myDirection{0.0f};

    // Scene values. Raw pointers name objects of the worm's own tree, which die with it.
    Engine::SpriteRenderer* headShape = nullptr;
    Engine::GameObject* headPart = nullptr;
    // The radius of a segment's trigger volume at scale 1; it grows with the segment's scale.
    float bodyPartRadius = 0.5f;
    Engine::GameObject* headGlow = nullptr;
    Engine::GameObject* magnetCircle = nullptr;
    // The head's trigger volume, disabled at death and enabled again at a revive.
    Engine::Component* headCollider = nullptr;
    Engine::Camera* mainCamera = nullptr;

    // The object that draws the segments and holds their volumes; a root object of its own, made
    // by CreateWorm, at the origin, so the records' positions are world positions.
    Engine::Handle<Engine::GameObject> bodyPartsHolder;
    // Nearest to the head first.
    std::vector<WormBodyPart> bodyParts;
    int totalBodyParts = 0;
    glm::vec3 initialHeadScale{1.0f};
    glm::vec3 initialBodyScale{1.0f};
    float scaleUpStepsRatio = 0.007f;
    int lastUpdatedSize = -1;

    // The floating name label's object, set when the worm gets its name.
    Engine::Handle<Engine::GameObject> nameTag;
    std::string nickname;
    // Index into the catalogue's allWorms.
    int skinID = 0;
    bool isLocalPlayer = false;
    // Once set, the worm's scale follows its score instead of its length.
    bool gotMaxSize = false;

    // Used only by the player's worm.
    bool hasRevived = false;
    bool isImmortal = false;
    // Food already added to the match statistics and the profile; see PlayerController.
    int foodTallied = 0;

    // Raised after a worm is created and after one dies.
    static inline Engine::Event<> OnUpdateLeaderboard;

    // Builds the worm with its starting length; actor is the worm's own object.
    void CreateWorm(Engine::GameObject& actor, bool isBot);
    // One growth event: score + 1 and, below the maximum length, `amount` segments at once.
    void AddBodypartsImmediate(int amount);
    // One growth event whose segments arrive one per frame.
    void AddBodypartPlayer(int amount);
    Engine::Task<> AddBodypartCo(int amount);
    void AddBodypartMain();
    void RemoveLastBodyPart();
    void UpdateVisualSizeAndSpeed(int totalParts);
    // Growth for a kill: the victim had killedSnakeSize segments.
    void ConvertKillRewardToBodyParts(int killedSnakeSize);
    void ToggleMagnetEffect(bool state);
    // A skin for a computer worm; never one of the last two catalogue entries.
    static int GetRandomSkinID();
    const std::string& GetDisplayName() const { return nickname; }
    // The tail segment, or none.
    WormBodyPart* LastBodypart() { return bodyParts.empty() ? nullptr : &bodyParts.back(); }
    // The per-frame follow step of every segment, head side first; their volumes move with them.
    void FollowBodyParts();
    // The same step for each of these worms, their chains walked side by side (null entries and
    // worms without a head or body are passed over).
    static void FollowBodyParts(std::span<WormController* const> worms);
    // The follow step of a worm's late update. The first worm to reach it in a frame advances
    // itself and every registered worm whose late update follows this frame, all together; the
    // others then find their step done. Each segment still chases its own head where it stood
    // before this frame's move, as when every worm followed on its own turn.
    void FollowBodyPartsThisFrame();
    // Shows or hides every segment and switches their volumes.
    void SetBodyPartsActive(bool value);
    // Puts a segment (or every segment) at a point, keeping its depth and stopping its follow.
    void SetBodyPartPosition(size_t index, glm::vec2 at);
    void SetAllBodyPartsPosition(glm::vec2 at);
    bool IsBot() const { return isBot; }

    // Segments of growth a kill of a worm of this many segments gives.
    static int KillRewardFor(int killedSnakeSize);
    // Ghost food items a dead worm of this many segments leaves.
    static int GhostFoodCountFor(int segments);
    // The angle in degrees between two rotations; 0 when they are all but equal.
    static float AngleBetween(const glm::quat& a, const glm::quat& b);
    // Scale factor and top speed for a length, by the default tuning (for tests and tools).
    float ScaleFactorFor(int segments) const;

protected:
    // The death of the worm: replacement, food tally, ghost food, shake, then destruction
    // unless a revive keeps the player's worm.
    virtual void HandleDeath();
    void OnDestroy() override;

    // Whether the worm's late update runs its follow step this frame (the derived classes' own
    // conditions: the match running, the worm alive).
    virtual bool FollowsThisFrame() const { return true; }

    // Whether the worm's object and segments must be kept for a revive instead of destroyed.
    virtual bool KeepsBodyAfterDeath() const { return false; }
    // The player's worm adds its food to the match statistics here.
    virtual void TallyAtDeath() {}

private:
    void ApplyScale(float factor);
    Engine::ChainCollider* BodyVolumes() const;
    // Hands every segment's centre to its trigger volume.
    void MoveBodyVolumes();
    float BodyPartRadius(const glm::vec3& scale) const;

    Engine::Handle<WormBody> body;
    bool isBot = false;
    // The frame whose follow step this worm's chain has had.
    int64_t followedFrame = -1;
};

}  // namespace Zelmora::Game
