#include "legacy/Scripts/FastDestroy.h"

#include "engine/scene/GameObject.h"

namespace Zelmora::Game {

void FastDestroy::Start() { Engine::GameObject::Destroy(&gameObject(), delay); }

}  // namespace Zelmora::Game
