// Lays out the food field: GameScene::maximumFoods normal items at random places when the match
// starts, and one ghost item wherever a dying worm asks (at every second segment of its body).
// It counts the items it made and the ghost items alive. One per match scene, reached through
// `instance`; the worms reach it through MatchSeams, and every FoodItem reads the catalogue and
// the selected food skin through it.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "legacy/Scripts/FoodItem.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Zelmora::Engine {
class GameObject;
}

namespace Zelmora::Game {

struct FoodConfig;
struct GameConfig;

class FoodSpawner : public Engine::Component {
public:
    static inline FoodSpawner* instance = nullptr;

    // Normal items made (their names count with it).
    int availableFoodsInScene = 0;
    // Ghost items alive.
    int availableGhostFoodsInScene = 0;
    Engine::GameObject* foodsParent = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SpawnInitialFoods();
    void SpawnGhostFood(const glm::vec3& spawnPosition);
    // Add to the counts; neither goes below 0.
    void UpdateFoodsInScene(int amount);
    void UpdateGhostFoodsInScene(int amount);

    // Normal items lying in the arena now (not flying or hidden).
    int NormalFoodInArena() const;

    // The catalogue of the hub, or the defaults when a bare test scene has no hub.
    static const GameConfig& Catalogue();
    // The selected food skin, `allFoods[selectedFood]`; the catalogue's first skin when the
    // selection is out of range, and a plain default skin when the catalogue has none.
    static const FoodConfig& SelectedSkin();
    static int SelectedSkinIndex();

private:
    FoodItem* Spawn(const glm::vec3& position, FoodItem::FoodTypes type, const char* namePrefix);

    std::vector<Engine::Handle<FoodItem>> spawned;
};

}  // namespace Zelmora::Game
