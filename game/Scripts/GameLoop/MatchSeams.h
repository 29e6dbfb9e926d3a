// The few calls the worms and the match controller make into the food field, the computer-worm
// spawner, the name tags and the camera shake. They sit behind one small file so the worm code
// reads as its rules do and each call has one place where it meets the other side; a side that
// is missing from the scene (a bare test scene, a mode without it) makes the call do nothing.
#pragma once

#include <glm/vec3.hpp>

namespace Zelmora::Engine {
class GameObject;
}

namespace Zelmora::Game {

class MatchSeams {
public:
    // A new computer worm for one that died (when the mode replaces them).
    static void SpawnBotFromDeadSnake(int amount);
    // The dead computer worm leaves the spawner's list of living worms.
    static void DeleteBot(Engine::GameObject& bot);
    // Living computer worms, as the spawner counts them; -1 when there is no spawner.
    static int GetAvailableBotsCount();
    // Computer worms spawned in this match so far (the spawner's counter), 0 without one.
    static int SpawnedBotsCount();
    static void SpawnGhostFood(const glm::vec3& position);
    // The food item on `food` is eaten by the worm on `eater`.
    static void AbsorbFood(Engine::GameObject& food, Engine::GameObject& eater, bool isVisible);
    // Food lying in the arena: normal and ghost items, 0 without a food spawner.
    static int NormalFoodCount();
    static int GhostFoodCount();
    // Shakes the camera unless a shake runs.
    static void ShakeCamera(float duration, float power);
    // A dead worm's name tag goes back to the tags' pool.
    static void RemoveNameTag(Engine::GameObject& tag);
    // Gives the worm on actor its floating name tag.
    static void CreateNameTag(Engine::GameObject& actor);
};

}  // namespace Zelmora::Game
