#include "game/Scripts/GameLoop/MatchSeams.h"

#include "engine/scene/GameObject.h"

// The spawners and the name factory are built alongside the match; each call below compiles to
// the real one as soon as its class is part of the game, and to nothing until then.
#if __has_include("legacy/Scripts/BotSpawner.h")
#include "legacy/Scripts/BotSpawner.h"
#define SQUIRMIX_HAS_BOT_SPAWNER 1
#endif
#if __has_include("legacy/Scripts/FoodSpawner.h")
#include "legacy/Scripts/FoodSpawner.h"
#define SQUIRMIX_HAS_FOOD_SPAWNER 1
#endif
#if __has_include("legacy/Scripts/FoodItem.h")
#include "legacy/Scripts/FoodItem.h"
#define SQUIRMIX_HAS_FOOD_ITEM 1
#endif
#include "game/Scripts/GameLoop/GamertagFactory.h"

namespace Zelmora::Game {

void MatchSeams::SpawnBotFromDeadSnake(int amount) {
#ifdef SQUIRMIX_HAS_BOT_SPAWNER
    if (BotSpawner::instance) BotSpawner::instance->SpawnBotFromDeadSnake(amount);
#else
    (void)amount;
#endif
}

void MatchSeams::DeleteBot(Engine::GameObject& bot) {
#ifdef SQUIRMIX_HAS_BOT_SPAWNER
    if (BotSpawner::instance) BotSpawner::instance->DeleteBot(&bot);
#else
    (void)bot;
#endif
}

int MatchSeams::GetAvailableBotsCount() {
#ifdef SQUIRMIX_HAS_BOT_SPAWNER
    if (BotSpawner::instance) return BotSpawner::instance->GetAvailableBotsCount();
#endif
    return -1;
}

int MatchSeams::SpawnedBotsCount() {
#ifdef SQUIRMIX_HAS_BOT_SPAWNER
    if (BotSpawner::instance) return BotSpawner::masterBotCounter;
#endif
    return 0;
}

void MatchSeams::SpawnGhostFood(const glm::vec3& position) {
#ifdef SQUIRMIX_HAS_FOOD_SPAWNER
    if (FoodSpawner::instance) FoodSpawner::instance->SpawnGhostFood(position);
#else
    (void)position;
#endif
}

void MatchSeams::AbsorbFood(Engine::GameObject& food, Engine::GameObject& eater, bool isVisible) {
#ifdef SQUIRMIX_HAS_FOOD_ITEM
    if (auto* item = food.GetComponent<FoodItem>()) item->Absorb(&eater, isVisible);
#else
    (void)food;
    (void)eater;
    (void)isVisible;
#endif
}

int MatchSeams::NormalFoodCount() {
#ifdef SQUIRMIX_HAS_FOOD_SPAWNER
    if (FoodSpawner::instance) return FoodSpawner::instance->NormalFoodInArena();
#endif
    return 0;
}

int MatchSeams::GhostFoodCount() {
#ifdef SQUIRMIX_HAS_FOOD_SPAWNER
    if (FoodSpawner::instance) return FoodSpawner::instance->availableGhostFoodsInScene;
#endif
    return 0;
}

void MatchSeams::ShakeCamera(float duration, float power) {
    // The shaker comes with the match display; until then a death near the player is quiet.
    (void)duration;
    (void)power;
}

void MatchSeams::CreateNameTag(Engine::GameObject& actor) {
    if (GamertagFactory::instance) GamertagFactory::instance->CreatePlayerName(actor);
}

}  // namespace Zelmora::Game
