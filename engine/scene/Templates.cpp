/*
 * Keeps object builders in one shared map keyed by name and runs them on request. Each build
 * happens inside a ConstructionScope, so new components stay asleep until that scope, or an outer
 * one already open, closes. A name has to be registered before it is instantiated.
 */
#include "engine/scene/Templates.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <map>
#include <string>

namespace Zelmora::Engine {

namespace {
// The static is made on first use, so registering during static initialisation works; std::less<>
// lets find take a string_view without building a string.
std::map<std::string, Templates::Builder, std::less<>>& Registry() {
    static std::map<std::string, Templates::Builder, std::less<>> registry;
    return registry;
}
}  // namespace

// Registering a name again replaces its earlier builder.
void Templates::Register(std::string_view name, Builder builder) { Registry()[std::string(name)] = std::move(builder); }

bool Templates::Has(std::string_view name) { return Registry().find(name) != Registry().end(); }

void Templates::Unregister(std::string_view name) {
    if (auto it = Registry().find(name); it != Registry().end()) Registry().erase(it);
}

// The scope closes after the builder returns, so waking happens before the caller gets the
// pointer.
GameObject* Templates::Build(const Builder& builder, Transform* parent) {
    SceneManager::ConstructionScope scope;
    return builder(parent);
}

GameObject* Templates::Instantiate(std::string_view name, Transform* parent) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Error("There is no template named \"{}\"", name);
        return nullptr;
    }
    return Build(it->second, parent);
}

GameObject* Templates::Instantiate(std::string_view name, const glm::vec3& position, const glm::quat& rotation,
                                   Transform* parent) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Error("There is no template named \"{}\"", name);
        return nullptr;
    }
    SceneManager::ConstructionScope scope;  // place it before it wakes
    GameObject* object = it->second(parent);
    if (object) {
        object->transform().SetPosition(position);
        object->transform().SetRotation(rotation);
    }
    return object;
}

}  // namespace Zelmora::Engine
