// Templates are functions that build an object tree with its components; copying a template is
// calling its function. They are registered by name so that windows, pooled objects and scene
// contents can be asked for by key. The whole tree is built before any of its components wakes.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <string_view>

namespace Zelmora::Engine {

class GameObject;
class Transform;

class Templates {
public:
    // Builds the tree under parent (or at the root of the active scene) and answers its root.
    using Builder = std::function<GameObject*(Transform* parent)>;

    static void Register(std::string_view name, Builder builder);
    static bool Has(std::string_view name);
    static void Unregister(std::string_view name);
    // A new copy; an unknown name logs one line and answers null.
    static GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);
    static GameObject* Instantiate(std::string_view name, const glm::vec3& position, const glm::quat& rotation,
                                   Transform* parent = nullptr);
    // Runs a builder directly, with the same wake-up rule.
    static GameObject* Build(const Builder& builder, Transform* parent = nullptr);
};

}  // namespace Zelmora::Engine
