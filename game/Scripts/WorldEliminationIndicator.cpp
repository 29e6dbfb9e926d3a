/*
 * Builds a translucent red disc as the pool's template and, through Initialize, books the timed
 * return of a copy in use, with no per-frame code.
 */
#include "game/Scripts/WorldEliminationIndicator.h"

#include "engine/pool/ObjectPool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprites.h"

namespace Zelmora::Game {

Engine::GameObject* WorldEliminationIndicator::Build(Engine::Transform* parent) {
    Engine::GameObject* object = Engine::GameObject::Create("WorldEliminationIndicator", parent);
    // A red disc on the floor, under the worms.
    auto* mark = object->AddComponent<Engine::SpriteRenderer>(Engine::UISprites::kCircle, -1);
    mark->color = Engine::Color::Hex(0xFF3B47, 0.45f);
    object->transform().SetLocalScale(glm::vec3(1.6f));
    object->AddComponent<WorldEliminationIndicator>();
    return object;
}

// The lifetime starts with this call, so it has to be made on each use of a pooled copy.
void WorldEliminationIndicator::Initialize() { Engine::ObjectPool::Return(&gameObject(), kLifetimeSeconds); }

}  // namespace Zelmora::Game
