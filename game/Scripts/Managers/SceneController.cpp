/*
 * Swaps scenes, either in one plain call or as a coroutine that spreads the work over frames. The
 * isLoading flag is raised by LoadScene and lowered by the coroutine, which admits one swap at a
 * time.
 */
#include "game/Scripts/Managers/SceneController.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/TaskScheduler.h"

#include <fmt/format.h>

namespace Zelmora::Game {

void SceneController::LoadScene(SceneType newScene) {
    if (isLoading) return;
    isLoading = true;
    // The flag must be up before this call, because the coroutine lowers it when the load cannot
    // start.
    LoadSceneAsync(fmt::format("{}", ToString(newScene))).Forget();
}

void SceneController::LoadSceneOldschool(SceneType newScene) {
    // The enum's value serves as the scene's index, so the order of SceneType must match that of
    // the registered scenes.
    Engine::SceneManager::LoadScene(static_cast<int>(newScene));
}

Engine::Task<> SceneController::LoadSceneAsync(std::string sceneName) {
    // A shared copy that outlives the controller, whose destructor sets it to false. It is read
    // after each wait, before members are touched again.
    const auto live = alive;
    Engine::Scene* previous = Engine::SceneManager::GetActiveScene();
    const std::string previousName = previous ? previous->name : std::string();
    std::shared_ptr<Engine::AsyncOperation> load = Engine::SceneManager::LoadSceneAsync(sceneName, true);
    if (!load) {
        isLoading = false;
        co_return;
    }
    load->allowSceneActivation = false;
    while (load->progress < kReadyProgress) {
        co_await Engine::NextFrame();
        if (!*live) co_return;
    }
    load->allowSceneActivation = true;
    while (!load->isDone) {
        co_await Engine::NextFrame();
        if (!*live) co_return;
    }
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::GetSceneByName(sceneName));
    // The old scene goes only now, so it stays on screen until the new one is in.
    if (!previousName.empty() && previousName != sceneName && Engine::SceneManager::GetSceneByName(previousName)) {
        std::shared_ptr<Engine::AsyncOperation> unload = Engine::SceneManager::UnloadSceneAsync(previousName);
        while (unload && !unload->isDone) {
            co_await Engine::NextFrame();
            if (!*live) co_return;
        }
    }
    isLoading = false;
}

}  // namespace Zelmora::Game
