#include "game/Scripts/Scenes/ZelmoraScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <vector>

namespace Zelmora::Game {

namespace {
// Scenes whose controllers have woken but whose load has not been announced yet. A scene's
// controllers all wake while it is built, before any of them starts, so the first Start that
// follows is the moment the whole scene is in.
std::vector<Engine::Scene*>& Waiting() {
    static std::vector<Engine::Scene*> scenes;
    return scenes;
}
}  // namespace

void ZelmoraScene::Awake() {
    ZelmoraAwake();
    sceneLoaded = SceneLoaded.Subscribe([this](Engine::Scene*) { ZelmoraLateStart(); });
    Engine::Scene* own = gameObject().scene();
    if (own && std::find(Waiting().begin(), Waiting().end(), own) == Waiting().end()) Waiting().push_back(own);
}

void ZelmoraScene::AnnounceLoadedScenes() {
    std::vector<Engine::Scene*> scenes = std::move(Waiting());
    Waiting().clear();
    const std::vector<Engine::Scene*> loaded = Engine::SceneManager::LoadedScenes();
    for (Engine::Scene* scene : scenes)
        if (std::find(loaded.begin(), loaded.end(), scene) != loaded.end()) SceneLoaded.Invoke(scene);
}

void ZelmoraScene::Start() {
    AnnounceLoadedScenes();
    ZelmoraStart();
}

void ZelmoraScene::OnDestroy() {
    ZelmoraDestroy();
    sceneLoaded.Cancel();
    std::erase(Waiting(), gameObject().scene());
}

}  // namespace Zelmora::Game
