/*
 * Turns the hub's catalogue and selected background into a playable scene. Register names the
 * layers, templates and the scene itself, and hands Build to the scene manager as the function
 * that fills the scene when it loads. Build checks the hub and catalogue, sets up the trigger
 * area, and then creates the objects in an order that matters: controller, arena, spawners,
 * interface, player and camera, since later ones are given pointers to earlier ones. Template
 * names are the link between the registration and the spawners, so both sides use the same
 * constants.
 */
#include "game/Scripts/GameLoop/MatchScene.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "game/Scripts/GameLoop/GamertagFactory.h"
#include "game/Scripts/GameLoop/MatchDisplay.h"
#include "game/Scripts/GameLoop/MatchHud.h"
#include "game/Scripts/GameLoop/SpawnPointValidator.h"
#include "game/Scripts/GameLoop/WorldCurrency.h"
#include "legacy/Scripts/BotSpawner.h"
#include "legacy/Scripts/EnemyWormController.h"
#include "legacy/Scripts/FoodItem.h"
#include "legacy/Scripts/FoodSpawner.h"
#include "legacy/Scripts/PlayerCamera.h"
#include "legacy/Scripts/PlayerController.h"

#include <algorithm>
#include <cmath>

namespace Zelmora::Game {

using Engine::GameObject;
using Engine::Transform;

namespace {

// The floor draws behind and the border in front of whatever is sorted between these two values,
// which lets the border cover the floor tiles that stick out.
constexpr int kFloorSortingOrder = -100;
constexpr int kBorderSortingOrder = 50;
constexpr glm::quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

// Builder behind the SpawnLocation template. Build gives the computer-worm spawner the template's
// name as its collision checker, so the validator component has to be on the object made here.
GameObject* BuildSpawnLocation(Transform* parent) {
    GameObject* object = GameObject::Create("SpawnLocation", parent);
    object->AddComponent<SpawnPointValidator>();
    return object;
}

GameObject* BuildFloor(const GameConfig& config, int backgroundIndex) {
    GameObject* floor = GameObject::Create("MapBackground");
    const int count = static_cast<int>(config.allBackgrounds.size());
    // A selection outside the catalogue falls back to the first background. Build has already
    // refused an empty list, so index 0 exists.
    const int index = backgroundIndex >= 0 && backgroundIndex < count ? backgroundIndex : 0;
    const std::string sprite = ArtNames::Background(config, index);
    const glm::vec2 tile = ArtNames::BackgroundTileSize(config, index);
    // Whole tiles cover the arena; the border's glow hides the overhang. Each tile overlaps its
    // neighbours by a hair so rounding to pixels never opens a seam.
    const int columns = static_cast<int>(std::ceil((config.maximumFieldX - config.minimumFieldX) / tile.x));
    // Rounded up, so the last row may reach past the arena: a height of 100 with tiles of 30 gives
    // 4 rows covering 120, and the extra 20 all lies beyond the maximum edge because the rows
    // start at the minimum.
    const int rows = static_cast<int>(std::ceil((config.maximumFieldY - config.minimumFieldY) / tile.y));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            GameObject* t = GameObject::Create("Tile", &floor->transform());
            // The half tile shifts from the tile's corner to its centre: from a minimum of -50
            // with tiles of 30, the first centre is -35 and the next -5.
            t->transform().SetPosition({config.minimumFieldX + (c + 0.5f) * tile.x, config.minimumFieldY + (r + 0.5f) * tile.y, 1.0f});
            t->transform().SetLocalScale({1.02f, 1.02f, 1.0f});
            t->AddComponent<Engine::SpriteRenderer>(sprite, kFloorSortingOrder);
        }
    }
    return floor;
}

// Puts four box volumes around the arena, with their inner faces exactly on the field bounds. For
// a field from -50 to 50 and a thickness of 4, the bottom wall is centred at y = -52 and reaches
// from -54 to -50.
void BuildBorder(const GameConfig& config) {
    GameObject* border = GameObject::Create("Border");
    const float minX = config.minimumFieldX, maxX = config.maximumFieldX;
    const float minY = config.minimumFieldY, maxY = config.maximumFieldY;
    const float w = maxX - minX, h = maxY - minY;
    const float t = MatchScene::kBorderThickness;
    struct Wall {
        const char* name;
        glm::vec2 center;
        glm::vec2 size;
        bool horizontal;
    };
    // Each wall is longer than its side by one thickness at both ends, so neighbouring walls
    // overlap at the corners and leave no gap there: a side of 100 gets a wall of 108.
    const Wall walls[] = {
        {"Bottom", {(minX + maxX) / 2, minY - t / 2}, {w + 2 * t, t}, true},
        {"Top", {(minX + maxX) / 2, maxY + t / 2}, {w + 2 * t, t}, true},
        {"Left", {minX - t / 2, (minY + maxY) / 2}, {t, h + 2 * t}, false},
        {"Right", {maxX + t / 2, (minY + maxY) / 2}, {t, h + 2 * t}, false},
    };
    for (const Wall& wall : walls) {
        GameObject* object = GameObject::Create(wall.name, &border->transform());
        object->tag = "Border";
        object->layer = MatchScene::kSnakeLayer;
        object->transform().SetPosition({wall.center.x, wall.center.y, 0.0f});
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize({wall.size.x, wall.size.y, 1.0f});
        // The glowing band along the inner edge, a sprite every unit of its length.
        const float length = wall.horizontal ? wall.size.x : wall.size.y;
        // One piece for each started four units, so pieces are shrunk to fit and never stretched.
        // A length of 108 gives 27 pieces at scale 1; 110 gives 28 pieces of about 3.93 units at
        // scale 0.98.
        const int pieces = static_cast<int>(std::ceil(length / 4.0f));
        for (int i = 0; i < pieces; ++i) {
            GameObject* piece = GameObject::Create("Band", &object->transform());
            const float along = -length / 2 + (i + 0.5f) * length / pieces;
            // The sign of the wall's centre tells which side it is on, and the band moves half a
            // thickness towards the arena: a wall centred at -52 gets +2 and its band lies on -50.
            // This relies on the arena having the origin inside its bounds.
            const float inward = wall.horizontal ? (wall.center.y < 0 ? t / 2 : -t / 2) : (wall.center.x < 0 ? t / 2 : -t / 2);
            piece->transform().SetLocalPosition(wall.horizontal ? glm::vec3(along, inward, 0.0f) : glm::vec3(inward, along, 0.0f));
            piece->transform().SetLocalScale({wall.horizontal ? length / pieces / 4.0f : 1.0f, wall.horizontal ? 1.0f : length / pieces / 4.0f, 1.0f});
            piece->AddComponent<Engine::SpriteRenderer>(wall.horizontal ? ArtNames::kBorderHorizontal : ArtNames::kBorderVertical,
                                                        kBorderSortingOrder);
        }
    }
}

}  // namespace

void MatchScene::RegisterLayers() {
    Engine::Layers::Register(kSnakeLayer, "Snake");
    Engine::Layers::Register(kFoodLayer, "Food");
    Engine::Layers::Register(kProximityLayer, "Proximity");
    Engine::Layers::Register(kPickupLayer, "Pickup");
}

// Runs from Register and again from Build, which is why the templates registered directly here are
// checked with Has first. The food and currency templates need the catalogue, so if Register ran
// before there was a hub, the call in Build adds them.
void MatchScene::RegisterTemplates() {
    PlayerController::RegisterTemplate(kPlayerWormTemplate);
    if (!Engine::Templates::Has(kSpawnLocationTemplate)) Engine::Templates::Register(kSpawnLocationTemplate, BuildSpawnLocation);
    if (ZelmoraManager::Ref) {
        const GameConfig& config = ZelmoraManager::Ref->gameConfig;
        FoodItem::RegisterTemplate(config.foodTemplate);
        if (!config.worldCurrency.empty() && !Engine::Templates::Has(config.worldCurrency))
            Engine::Templates::Register(config.worldCurrency, WorldCurrency::Build);
    }
    EnemyWormController::RegisterTemplate(kBotWormTemplate);
}

// Only registers; nothing is created until the scene manager loads ZE_Game and calls Build. The
// enum's value also serves as the scene's build position.
void MatchScene::Register() {
    RegisterLayers();
    RegisterTemplates();
    Engine::SceneManager::RegisterScene(ToString(SceneType::ZE_Game), static_cast<int>(SceneType::ZE_Game), Build);
}

void MatchScene::Build(Engine::Scene&) {
    ZelmoraManager* hub = ZelmoraManager::Ref;
    if (!hub || !hub->Data) {
        Engine::Log::Error("The match needs the hub with a catalogue and a profile; no match is built");
        return;
    }
    const GameConfig& config = hub->gameConfig;
    // The code below counts on these lists having entries; BuildFloor, for one, falls back to
    // background 0. Returning here leaves the scene without a GameScene, which MatchRunner reports
    // as a match that did not load.
    if (config.allWorms.empty() || config.allBackgrounds.empty() || config.allFoods.empty()) {
        Engine::Log::Error("The catalogue has no worms, foods or backgrounds; no match is built");
        return;
    }
    RegisterTemplates();

    Engine::TriggerWorld::Settings area;
    // The margin is two wall thicknesses, so the walls lie wholly inside the area: with a field
    // edge at -50 they reach -54 and the area goes to -58.
    area.min = glm::vec2(config.minimumFieldX, config.minimumFieldY) - glm::vec2(2.0f * kBorderThickness);
    area.max = glm::vec2(config.maximumFieldX, config.maximumFieldY) + glm::vec2(2.0f * kBorderThickness);
    // Four units: a segment moves about 0.15 in a frame, and each time it enters another cell
    // the grid moves its entry between two lists far apart in memory, the costliest part of moving
    // it; the queries (a head's contacts, a sensor's short ray) still read only a few cells.
    area.cellSize = 4.0f;
    // Set before the border is built, since its walls are the first colliders this function
    // creates.
    Engine::Physics::Configure(area);

    // Mouse and keyboard on a desktop without a touch screen, the floating joystick otherwise.
    GameScene::platformType = Engine::Input::touchSupported() ? PlatformType::Mobile : PlatformType::Desktop;

    // The controller first: everything after it reads the settings it applies when it wakes.
    GameObject* controller = GameObject::Create("GameScene");
    auto* scene = controller->AddComponent<GameScene>();

    scene->mapBackground = BuildFloor(config, hub->Data->selectedBackground);
    BuildBorder(config);

    GameObject* spawners = GameObject::Create("Spawners");
    GameObject* foods = GameObject::Create("Foods", &spawners->transform());
    auto* foodSpawner = foods->AddComponent<FoodSpawner>();
    foodSpawner->foodsParent = foods;
    GameObject* bots = GameObject::Create("Bots", &spawners->transform());
    auto* botSpawner = bots->AddComponent<BotSpawner>();
    botSpawner->collisionChecker = std::string(kSpawnLocationTemplate);
    // Without a registered computer-worm template the spawner's list is left as it is, so no
    // unknown name gets into it.
    if (Engine::Templates::Has(kBotWormTemplate)) botSpawner->availableBotTemplates = {std::string(kBotWormTemplate)};
    GameObject* locations = GameObject::Create("SpawnLocations", &spawners->transform());
    botSpawner->spawnLocationsParent = locations;
    GameObject::Create("Gamertags", &spawners->transform())->AddComponent<GamertagFactory>();

    // The interface: labels, the ranking, the protection countdown, the touch controls and the
    // two panels that close a run.
    MatchHud::Build(*scene, *controller);

    // The player's worm, then the camera that looks for its head.
    GameObject* player = Engine::Templates::Instantiate(kPlayerWormTemplate);
    // Instantiate can return null; the scene is then still completed, and the camera hookup below
    // is guarded in the same way.
    if (player) player->transform().SetPosition({0.0f, 0.0f, 0.0f});

    GameObject* cameraObject = GameObject::Create("PlayerCamera");
    cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->orthographicSize = kBaseOrthographicSize;
    camera->backgroundColor = Engine::Color::Hex(0x10131C);
    auto* playerCamera = cameraObject->AddComponent<PlayerCamera>();
    // The food visibility box rides with the camera, centred on its view.
    GameObject* proximity = GameObject::Create("ProximityChecker", &cameraObject->transform());
    proximity->tag = "ProximityChecker";
    proximity->layer = kProximityLayer;
    // The camera sits at z = -10, so a local offset of 10 brings the box to z = 0, the plane of
    // the walls and the player's worm.
    proximity->transform().SetLocalPosition({0.0f, 0.0f, 10.0f});
    auto* box = proximity->AddComponent<Engine::BoxCollider>();
    box->listens = true;
    // One bit per layer number: layers 9 and 8 give 512 + 256. The box hears food and worms but
    // not the pickups on layer 11.
    box->listenMask = (1u << kFoodLayer) | (1u << kSnakeLayer);
    playerCamera->proximityBox = box;
    if (player) player->GetComponent<PlayerController>()->mainCamera = camera;

    // Comes last because it needs the finished camera and the player, which may be null.
    MatchDisplay::Build(*scene, *controller, *camera, player);
}

}  // namespace Zelmora::Game
