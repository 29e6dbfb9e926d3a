#include "legacy/Scripts/FoodSpawner.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/GameLoop/GameScene.h"

#include <algorithm>
#include <string>

namespace Zelmora::Game {

using namespace Engine;

void FoodSpawner::Awake() { instance = this; }

void FoodSpawner::Start() { SpawnInitialFoods(); }

void FoodSpawner::OnDestroy() {
    if (instance == this) instance = nullptr;
}

const GameConfig& FoodSpawner::Catalogue() {
    static const GameConfig defaults;
    return ZelmoraManager::Ref ? ZelmoraManager::Ref->gameConfig : defaults;
}

int FoodSpawner::SelectedSkinIndex() {
    const GameConfig& config = Catalogue();
    const int selected = (ZelmoraManager::Ref && ZelmoraManager::Ref->Data) ? ZelmoraManager::Ref->Data->selectedFood : 0;
    if (selected >= 0 && selected < static_cast<int>(config.allFoods.size())) return selected;
    return 0;
}

const FoodConfig& FoodSpawner::SelectedSkin() {
    static const FoodConfig plain;
    const GameConfig& config = Catalogue();
    if (config.allFoods.empty()) return plain;
    return config.allFoods[static_cast<size_t>(SelectedSkinIndex())];
}

void FoodSpawner::SpawnInitialFoods() {
    for (int i = 0; i < GameScene::maximumFoods; ++i)
        if (!Spawn(GameScene::GetRandomPositionInMap(), FoodItem::FoodTypes::NormalFood, "Food-")) return;
}

void FoodSpawner::SpawnGhostFood(const glm::vec3& spawnPosition) {
    if (Spawn(spawnPosition, FoodItem::FoodTypes::PlayerFood, "GhostFood-")) UpdateGhostFoodsInScene(1);
}

FoodItem* FoodSpawner::Spawn(const glm::vec3& position, FoodItem::FoodTypes type, const char* namePrefix) {
    // Waking runs the item's type setup once with the template's own type; the setup below runs
    // it again with the type this item is for.
    GameObject* object = Templates::Instantiate(Catalogue().foodTemplate, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!object) return nullptr;
    auto* item = object->GetComponent<FoodItem>();
    if (!item) {
        Log::Error("The food template \"{}\" carries no food item", Catalogue().foodTemplate);
        GameObject::Destroy(object);
        return nullptr;
    }
    const bool ghost = type == FoodItem::FoodTypes::PlayerFood;
    object->name = namePrefix + std::to_string(availableFoodsInScene);
    object->tag = ghost ? "PlayerFood" : "Food";
    item->foodType = type;
    item->InitObjectBasedOnType();
    if (foodsParent) object->transform().SetParent(&foodsParent->transform(), true);
    if (!ghost) availableFoodsInScene += 1;
    std::erase_if(spawned, [](const Handle<FoodItem>& h) { return !h; });
    spawned.push_back(HandleOf(item));
    return item;
}

void FoodSpawner::UpdateFoodsInScene(int amount) { availableFoodsInScene = std::max(0, availableFoodsInScene + amount); }

void FoodSpawner::UpdateGhostFoodsInScene(int amount) {
    availableGhostFoodsInScene = std::max(0, availableGhostFoodsInScene + amount);
}

int FoodSpawner::NormalFoodInArena() const {
    int count = 0;
    for (const auto& h : spawned)
        if (const FoodItem* item = h.Get(); item && item->foodType == FoodItem::FoodTypes::NormalFood && item->IsLying())
            ++count;
    return count;
}

}  // namespace Zelmora::Game
