// The name label that floats above a worm's head, taken from the tags' pool by NameTagManager
// when the worm gets its name and returned when it dies. The player's own tag is marked so it is
// never hidden and reads in the player's colour.
#pragma once

#include "engine/core/Handle.h"
#include "engine/pool/Poolable.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace Zelmora::Engine {
class GameObject;
class RectTransform;
class Transform;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class NameTag : public Engine::Component, public Engine::Poolable {
public:
    Engine::UIText* nameText = nullptr;
    // Its own rectangle, which the manager moves every frame.
    Engine::RectTransform* rect = nullptr;
    // The head it follows.
    Engine::Handle<Engine::GameObject> target;
    bool isPlayer = false;

    // The pooled template, registered by the match scene.
    static Engine::GameObject* Build(Engine::Transform* parent);

    void Initialize(std::string_view playerName, Engine::GameObject* followed);
    // Marks the player's own tag (and gives it the player's colour).
    void MarkAsPlayer();
    void OnReturned() override;
    const std::string& shownName() const { return name; }

private:
    std::string name;
};

}  // namespace Zelmora::Game
