#include "game/Scripts/WorldNumberIndicator.h"

#include "engine/pool/ObjectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"

namespace Zelmora::Game {

Engine::GameObject* WorldNumberIndicator::Build(Engine::Transform* parent) {
    Engine::GameObject* object = Engine::GameObject::Create("WorldNumberIndicator", parent);
    object->AddComponent<WorldNumberIndicator>();
    return object;
}

void WorldNumberIndicator::Init(std::string_view text, Engine::Color textColour) {
    numberText = std::string(text);
    colour = textColour;
    rise.Kill();
    rise = Engine::Tween::MoveY(transform(), transform().GetPosition().y + kRise, kLifetimeSeconds)
               .SetEase(Engine::Ease::OutSine);
    Engine::ObjectPool::Return(&gameObject(), kLifetimeSeconds);
}

void WorldNumberIndicator::OnReturned() { rise.Kill(); }

}  // namespace Zelmora::Game
