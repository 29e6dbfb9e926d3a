// Builds the match scene ZE_Game (build position 2): the arena floor in the selected background,
// its glowing border with the border volumes, the match controller, the food field, the
// computer-worm spawner and name factory, the player's worm and the camera; the interface over it
// is MatchHud's (labels, ranking, touch controls, closing panels) and MatchDisplay's (booster bar,
// goal counter, minimap, elimination banner, name tags). Also registers the physics layers and the
// templates the match instantiates: the player's worm, the computer worms and the pickups.
//
// Register is called once by whoever starts the game or a tool; loading the scene then goes
// through SceneManager like any other. Without a hub and catalogue the scene refuses to build a
// match and logs why.
#pragma once

#include <string_view>

namespace Zelmora::Engine {
class GameObject;
class Scene;
class Transform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class MatchScene {
public:
    // Physics layers of the match. Worm heads and segments lie on "Snake", which is also where
    // the border lies, so the computer worms' sensors see walls as well as bodies.
    static constexpr int kSnakeLayer = 8;
    static constexpr int kFoodLayer = 9;
    static constexpr int kProximityLayer = 10;
    // Coins, gems and arena boosters: only the player's head listens to them, so computer worms
    // neither take them nor mistake them for food.
    static constexpr int kPickupLayer = 11;

    static constexpr std::string_view kPlayerWormTemplate = "PlayerWorm";
    static constexpr std::string_view kBotWormTemplate = "BotWorm";
    static constexpr std::string_view kSpawnLocationTemplate = "SpawnLocation";

    // Radius of a head's and a segment's volume at scale 1 (the discs are one unit across).
    static constexpr float kHeadRadius = 0.5f;
    static constexpr float kBodyRadius = 0.5f;
    // Half the view height at the start of a match.
    static constexpr float kBaseOrthographicSize = 13.0f;
    // How thick the border walls are, outside the arena bounds.
    static constexpr float kBorderThickness = 4.0f;

    static void Register();
    static void RegisterLayers();
    static void RegisterTemplates();
    static void Build(Engine::Scene& scene);

};

}  // namespace Zelmora::Game
