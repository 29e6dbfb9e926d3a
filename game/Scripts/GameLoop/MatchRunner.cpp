/*
 * Run plays a match in three stages. First it resets the engine's shared state, puts the options
 * into a new hub and loads the scene. Then it steps one fixed frame at a time, taking due
 * screenshots and checking for an end or the time limit. Last it copies the figures out of the
 * scene and the spawners, and only then resets the scene, because those figures are read from live
 * objects. The Result it returns holds its own copies, which ToJson turns into the report.
 */
#include "game/Scripts/GameLoop/MatchRunner.h"

#include "engine/app/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/GameArt.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/GameLoop/Autopilot.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "game/Scripts/GameLoop/MatchScene.h"
#include "game/Scripts/GameLoop/MatchSeams.h"
#include "game/Scripts/Rules/BoosterStock.h"
#include "legacy/Scripts/BoostersManager.h"
#include "legacy/Scripts/PlayerController.h"

#include <algorithm>

namespace Zelmora::Game {

using Engine::Application;
using Engine::Clock;

nlohmann::ordered_json MatchRunner::Result::ToJson() const {
    nlohmann::ordered_json j;
    j["mode"] = std::string(ToString(mode));
    j["seed"] = seed;
    j["frames"] = frames;
    j["gameSeconds"] = gameSeconds;
    j["ended"] = ended;
    j["matchStats"] = {
        {"sessionTime", matchStats.sessionTime},
        {"sessionKills", matchStats.sessionKills},
        {"sessionPosition", matchStats.sessionPosition},
        {"foodCollected", matchStats.foodCollected},
        {"experience", matchStats.experience},
        {"collectedCoins", matchStats.collectedCoins},
        {"collectedGems", matchStats.collectedGems},
        {"hasItems", matchStats.hasItems},
    };
    j["player"] = {{"score", playerScore}, {"segments", playerSegments}};
    j["bots"] = {{"spawned", botsSpawned}, {"alive", botsAlive}, {"died", botsDied}};
    j["food"] = {{"normal", normalFood}, {"ghost", ghostFood}};
    j["pickups"] = {{"boosters", pickedBoosters}, {"coins", matchStats.collectedCoins}, {"gems", matchStats.collectedGems}};
    nlohmann::ordered_json used = nlohmann::ordered_json::object();
    // The index doubles as the BoosterType value, so each count is written under the name of its
    // type; the array has to stay in the order of that enum.
    for (size_t i = 0; i < boostersUsed.size(); ++i) used[std::string(ToString(static_cast<BoosterType>(i)))] = boostersUsed[i];
    j["boostersUsed"] = used;
    return j;
}

bool MatchRunner::PrepareArt(const GameConfig& config) {
    GameArt::Register(Application::Sprites(), config);
    return Application::BuildArt();
}

MatchRunner::Result MatchRunner::Run(const GameConfig& config, const Options& options) {
    // Clock, input, physics and scenes are shared by the whole process, so a second Run must not
    // start on what the first one left. The screenshot times and the limit below are compared with
    // Clock::time and count from this reset.
    Engine::SceneManager::Reset();
    Engine::Physics::Reset();
    Clock::Reset();
    Engine::Input::Reset();
    // The phone's control scheme: with no finger down the worm keeps its heading.
    Engine::Input::SetTouchSupported(true);
    // Seeded before the scene loads, so that random draws made while it is built already follow
    // the seed.
    Engine::Random::InitState(options.seed);
    GameScene::ResetClassState();

    // The hub has to exist before the scene loads: MatchScene::Build gives up without one, and
    // RegisterTemplates takes the food and currency templates from its catalogue.
    ZelmoraManager& hub = ZelmoraManager::Create(config);
    hub.Data->selectedGameMode = options.mode;
    BoosterStock(*hub.Data, hub.gameConfig).SetAll(options.boosters);

    MatchScene::Register();
    Engine::SceneManager::LoadScene(ToString(SceneType::ZE_Game));

    Result result;
    result.mode = options.mode;
    result.seed = options.seed;
    // Sorted in a copy, so the loop only has to look at the front entry.
    std::vector<Screenshot> pending = options.screenshots;
    std::sort(pending.begin(), pending.end(), [](const Screenshot& a, const Screenshot& b) { return a.seconds < b.seconds; });
    bool piloted = false;

    for (;;) {
        Application::Frame(Application::kHeadlessFrameTime);
        ++result.frames;
        if (options.afterFrame) options.afterFrame(result.frames);
        GameScene* scene = GameScene::Ref;
        if (!scene) {
            result.ended = "cut";
            Engine::Log::Error("The match scene did not load");
            break;
        }
        // The player's controller may not exist after the first frame, so this is tried each frame
        // until it does, and then never again.
        if (options.autopilot && !piloted && scene->playerController) {
            Autopilot::Attach(*scene->playerController);
            piloted = true;
        }
        // A loop, since several pictures can fall due in one frame: with times 2.0 and 2.0 both
        // are saved on the first frame whose clock reaches 2.0. A failed write is logged and
        // dropped, not tried again.
        while (!pending.empty() && Clock::time >= pending.front().seconds) {
            if (!Application::SaveScreenshotNow(pending.front().path))
                Engine::Log::Error("Could not write the screenshot {}", pending.front().path);
            pending.erase(pending.begin());
        }
        // Once the match has finished, frames go on until the experience is there. The continue
        // passes over the limit below, so a match that ended just before it keeps its own end
        // reason.
        if (GameScene::isGameFinished) {
            if (scene->experienceComputed) {
                result.ended = scene->endReason.empty() ? "cut" : scene->endReason;
                break;
            }
            continue;
        }
        const float limit = options.maxSeconds.value_or(kSafetyLimitSeconds);
        if (Clock::time >= limit) {
            result.ended = "cut";
            break;
        }
    }

    if (GameScene* scene = GameScene::Ref) {
        result.matchStats = scene->matchStats;
        // A match cut while it runs has counted nothing yet for the living player.
        if (result.ended == "cut" && scene->playerController) {
            scene->playerController->TallyFood();
            result.matchStats = scene->matchStats;
        }
        // A player whose worm is gone is reported with the last score and length the scene kept.
        result.playerScore = scene->playerWormController ? scene->playerWormController->score : scene->lastPlayerScore;
        result.playerSegments = scene->playerWormController ? scene->playerWormController->totalBodyParts : scene->lastPlayerBodyParts;
        result.pickedBoosters = scene->arenaBoostersTaken;
    }
    if (BoostersManager::instance) result.boostersUsed = BoostersManager::instance->boostersUsed;
    result.gameSeconds = Clock::time;
    result.botsSpawned = MatchSeams::SpawnedBotsCount();
    // The count is -1 without a spawner; raising it to 0 keeps the deaths at 0 - 0 = 0 instead of
    // 1. With 12 spawned and 9 alive, 3 have died.
    result.botsAlive = std::max(0, MatchSeams::GetAvailableBotsCount());
    result.botsDied = result.botsSpawned - result.botsAlive;
    result.normalFood = MatchSeams::NormalFoodCount();
    result.ghostFood = MatchSeams::GhostFoodCount();

    Engine::SceneManager::Reset();
    Engine::Physics::Reset();
    GameScene::ResetClassState();
    return result;
}

}  // namespace Zelmora::Game
