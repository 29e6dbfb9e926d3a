// A floating number in the arena ("+1" when the player's worm grows, "-1" while boosting costs it
// length), taken from the pool by ContentManager::CreateZelmoraNumbers at the head's position. It
// drifts up while it fades, and goes back to the pool after a second.
#pragma once

#include "engine/core/Handle.h"
#include "engine/pool/Poolable.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <string>
#include <string_view>

namespace Zelmora::Engine {
class Canvas;
class GameObject;
class Transform;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class WorldNumberIndicator : public Engine::Component, public Engine::Poolable {
public:
    static constexpr float kLifetimeSeconds = 1.0f;
    static constexpr float kRise = 1.5f;

    // The text shown in the arena and its colour.
    std::string numberText;
    Engine::Color colour = Engine::Color::White();

    // The pooled template, registered by ArenaIndicators under the catalogue's name.
    static Engine::GameObject* Build(Engine::Transform* parent);

    // Where the numbers are drawn: a screen container under the match's interface, set by the match
    // scene. Each number keeps a label there that follows its arena point; without a container
    // (a bare test) nothing is drawn.
    static inline Engine::Handle<Engine::GameObject> labelLayer;
    static inline Engine::Canvas* labelCanvas = nullptr;

    void Init(std::string_view text, Engine::Color textColour);
    void OnReturned() override;
    void LateUpdate() override;

private:
    Engine::Tween rise;
    Engine::Handle<Engine::GameObject> label;
    Engine::UIText* labelText = nullptr;
    float age = 0.0f;
};

}  // namespace Zelmora::Game
