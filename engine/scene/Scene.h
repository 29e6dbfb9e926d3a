// A loaded scene: a name, a build position and the objects it owns. Scenes are built by code
// registered with SceneManager under their name, loaded plainly (replacing the others) or
// additively.
#pragma once

#include "engine/scene/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace Zelmora::Engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string name;
    const int buildIndex;
    bool isLoaded() const { return loaded; }

    std::vector<GameObject*> GetRootGameObjects() const;
    // Every object of the scene, in creation order among survivors.
    std::vector<GameObject*> AllObjects() const;
    size_t objectCount() const { return objects.size(); }
    // A root object by name, or a path below it ("Canvas/Menu/Play"); null when absent.
    GameObject* Find(const std::string& path) const;

private:
    friend class SceneManager;
    friend class GameObject;
    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);

    std::vector<std::unique_ptr<GameObject>> objects;
    bool loaded = true;
};

}  // namespace Zelmora::Engine
