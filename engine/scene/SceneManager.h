// Keeps the loaded scenes and runs the component lifecycle over them. Scenes are registered by
// name and build position with the code that builds them; loading is plain (the other scenes,
// except the persistent one, are unloaded) or additive, at once or asynchronously with activation
// held back until allowed. The frame function calls the Run* phases in order; structural changes
// made during a phase (new components, destruction) take effect at a known point: new components
// get Start before their first update, destruction happens in FlushDestroyed at the end of the
// frame.
#pragma once

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zelmora::Engine {

class Component;
class GameObject;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterScene(std::string_view name, int buildIndex, Builder builder);
    static bool HasScene(std::string_view name);

    // Loads at the start of the next frame. Unknown names log one line and load nothing.
    static void LoadScene(std::string_view name, bool additive = false);
    static void LoadScene(int buildIndex, bool additive = false);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, bool additive = false);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, bool additive = false);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(std::string_view name);
    static std::vector<Scene*> LoadedScenes();
    // The scene that survives plain loads; DontDestroyOnLoad moves a root object into it.
    static Scene* PersistentScene();
    static void DontDestroyOnLoad(GameObject* object);
    // The first object with this name, or with this path from a root ("Canvas/Menu/Play").
    static GameObject* Find(std::string_view path);

    // Frame phases.
    static void ProcessLoads();
    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void FlushDestroyed();

    // Destroys every scene and object at once and forgets pending work; registrations stay.
    static void Reset();
    static void ClearRegistrations();

    // While a construction scope is open, new objects and components wait with Awake and OnEnable
    // until the outermost scope closes, so a template's components all exist before any of them
    // wakes.
    class ConstructionScope {
    public:
        ConstructionScope();
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
    };

private:
    friend class GameObject;
    friend class Component;

    static void MakeLive(Component* c);
    static void MakeDormant(Component* c);
    static void QueueDestroy(GameObject* object, float delaySeconds);
    static void QueueDestroy(Component* component);
    static bool Constructing();
    static void Defer(GameObject* object);
    static void ActivateScene(const std::shared_ptr<AsyncOperation>& op);
    static void UnloadNow(Scene* scene);
    // Closes the gaps left in a hook's list, keeping the order.
    static void CompactHooks(int which);
    // which: 0 fixed update, 1 update, 2 late update (the component's hookIndex slot).
    template <typename Hook>
    static void RunPhase(int which, Hook hook);
};

}  // namespace Zelmora::Engine
