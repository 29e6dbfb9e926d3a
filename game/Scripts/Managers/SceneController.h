// Moves the game between its eight scenes: the hub's Scene service. A menu screen asks for another
// with LoadScene, which loads the new scene additively behind the old one, lets it activate once
// everything is in, makes it the active scene and only then unloads the old one, so the player
// never sees an empty frame; while that swap runs, further requests are dropped (two buttons
// tapped in quick succession load only the first). The match is entered with LoadSceneOldschool,
// a plain load that replaces every scene, behind the transition curtain.
#pragma once

#include "engine/task/Task.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <memory>
#include <string>

namespace Zelmora::Game {

class SceneController {
public:
    // The point at which an asynchronous load has everything in and waits to be activated.
    static constexpr float kReadyProgress = 0.9f;

    SceneController() = default;
    ~SceneController() { *alive = false; }
    SceneController(const SceneController&) = delete;
    SceneController& operator=(const SceneController&) = delete;

    bool isLoading = false;

    void LoadScene(SceneType newScene);
    void LoadSceneOldschool(SceneType newScene);

private:
    Engine::Task<> LoadSceneAsync(std::string sceneName);
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Zelmora::Game
