/*
 * Copies the target's x and y in LateUpdate; while the handle yields no object, the last position
 * stays.
 */
#include "game/Scripts/MinimapFollow.h"

#include "engine/scene/GameObject.h"

namespace Zelmora::Game {

void MinimapFollow::LateUpdate() {
    Engine::GameObject* followed = target.Get();
    if (!followed) return;
    const glm::vec3 p = followed->transform().GetPosition();
    transform().SetPosition({p.x, p.y, transform().GetPosition().z});
}

}  // namespace Zelmora::Game
