/*
 * Eases one rect's y towards that of its target and leaves the frame untouched when either rect is
 * missing.
 */
#include "legacy/Scripts/DemoBodypart.h"

#include "engine/core/Clock.h"
#include "engine/core/SmoothDamp.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <limits>

namespace Zelmora::Game {

void DemoBodypart::LateUpdate() {
    Engine::RectTransform* followed = target.Get();
    auto* self = gameObject().GetComponent<Engine::RectTransform>();
    if (!followed || !self) return;
    glm::vec2 position = self->anchoredPosition();
    // velY carries the easing speed from one frame to the next, so it must not be reset between
    // calls.
    position.y = Engine::SmoothDamp(position.y, followed->anchoredPosition().y, velY, kSmoothTime, Engine::Clock::deltaTime);
    self->SetAnchoredPosition(position);
}

}  // namespace Zelmora::Game
