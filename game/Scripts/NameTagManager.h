// Keeps a name label above every worm's head: tags come from the pool when a worm gets its name
// and go back when it dies. After each frame's updates every tag moves to its head's point raised
// by 2 units, as the arena camera projects it. A tag of another worm shows while that point lies in
// front of the camera and on the screen; the player's own tag always shows. The tags live in a
// container of their own, drawn under the match's interface.
#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Zelmora::Engine {
class Camera;
class Canvas;
class GameObject;
class Transform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class NameTag;

class NameTagManager : public Engine::Component {
public:
    static constexpr const char* kNameTagTemplate = "NameTag";
    // How far above the head the tag floats, in arena units.
    static constexpr float kLift = 2.0f;

    Engine::Camera* mainCamera = nullptr;
    Engine::Transform* nameTagContainer = nullptr;
    // The canvas of the container, to turn screen pixels into its units.
    Engine::Canvas* canvas = nullptr;
    std::string nameTagTemplate = kNameTagTemplate;
    std::vector<NameTag*> activeNameTags;

    static void RegisterTemplate();

    void LateUpdate() override;
    NameTag* CreateNameTag(Engine::GameObject& target, const std::string& playerName);
    void RemoveFromActiveTags(NameTag* tag);
};

}  // namespace Zelmora::Game
