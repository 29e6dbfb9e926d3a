/*
 * Static forwarders from the match code to whichever spawner, shaker or tag manager the scene has.
 * Each call looks its target up afresh and keeps nothing, so it follows the scene as objects come
 * and go. The actions do nothing without their target, apart from the removal of a name tag, and
 * the counts return a fixed value.
 */
#include "game/Scripts/GameLoop/MatchSeams.h"

#include "engine/scene/GameObject.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "game/Scripts/GameLoop/GamertagFactory.h"
#include "game/Scripts/GameLoop/TweenShaker.h"
#include "game/Scripts/NameTag.h"
#include "game/Scripts/NameTagManager.h"
#include "legacy/Scripts/BotSpawner.h"
#include "legacy/Scripts/FoodItem.h"
#include "legacy/Scripts/FoodSpawner.h"

namespace Zelmora::Game {

void MatchSeams::SpawnBotFromDeadSnake(int amount) {
    if (BotSpawner::instance) BotSpawner::instance->SpawnBotFromDeadSnake(amount);
}

void MatchSeams::DeleteBot(Engine::GameObject& bot) {
    if (BotSpawner::instance) BotSpawner::instance->DeleteBot(&bot);
}

// Here -1 keeps a missing spawner apart from a spawner with no living worms, which gives 0.
// Callers that calculate with the count must handle it, as MatchRunner does by raising it to 0.
int MatchSeams::GetAvailableBotsCount() {
    if (BotSpawner::instance) return BotSpawner::instance->GetAvailableBotsCount();
    return -1;
}

int MatchSeams::SpawnedBotsCount() {
    // The counter belongs to the class and does not need an instance to be read; the check makes a
    // scene without a spawner report 0 whatever the counter holds.
    if (BotSpawner::instance) return BotSpawner::masterBotCounter;
    return 0;
}

void MatchSeams::SpawnGhostFood(const glm::vec3& position) {
    if (FoodSpawner::instance) FoodSpawner::instance->SpawnGhostFood(position);
}

void MatchSeams::AbsorbFood(Engine::GameObject& food, Engine::GameObject& eater, bool isVisible) {
    // The food item itself does the work; an object without a FoodItem is ignored.
    if (auto* item = food.GetComponent<FoodItem>()) item->Absorb(&eater, isVisible);
}

int MatchSeams::NormalFoodCount() {
    if (FoodSpawner::instance) return FoodSpawner::instance->NormalFoodInArena();
    return 0;
}

int MatchSeams::GhostFoodCount() {
    if (FoodSpawner::instance) return FoodSpawner::instance->availableGhostFoodsInScene;
    return 0;
}

void MatchSeams::ShakeCamera(float duration, float power) {
    if (TweenShaker::instance) TweenShaker::instance->PublicShake(duration, power);
}

void MatchSeams::RemoveNameTag(Engine::GameObject& tag) {
    // Tags are pooled by their manager; one made some other way (a bare test) simply goes.
    auto* nameTag = tag.GetComponent<NameTag>();
    // The pool is used only when the object carries a NameTag and the scene has a manager; in all
    // other cases the object is destroyed, so the caller must not use the tag afterwards.
    if (nameTag && GameScene::Ref && GameScene::Ref->nameTagManager) GameScene::Ref->nameTagManager->RemoveFromActiveTags(nameTag);
    else Engine::GameObject::Destroy(&tag);
}

void MatchSeams::CreateNameTag(Engine::GameObject& actor) {
    if (GamertagFactory::instance) GamertagFactory::instance->CreatePlayerName(actor);
}

}  // namespace Zelmora::Game
