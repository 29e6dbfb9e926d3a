#include "game/Scripts/NameTagManager.h"

#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Scripts/NameTag.h"

#include <algorithm>

namespace Zelmora::Game {

void NameTagManager::RegisterTemplate() {
    if (!Engine::Templates::Has(kNameTagTemplate)) Engine::Templates::Register(kNameTagTemplate, NameTag::Build);
}

NameTag* NameTagManager::CreateNameTag(Engine::GameObject& target, const std::string& playerName) {
    auto* tag = Engine::ObjectPool::Take<NameTag>(nameTagTemplate, nameTagContainer);
    if (!tag) return nullptr;
    tag->Initialize(playerName, &target);
    activeNameTags.push_back(tag);
    return tag;
}

void NameTagManager::RemoveFromActiveTags(NameTag* tag) {
    if (!tag) return;
    std::erase(activeNameTags, tag);
    Engine::ObjectPool::Return(&tag->gameObject());
}

void NameTagManager::LateUpdate() {
    if (!mainCamera) return;
    const glm::ivec2 screen = Engine::Camera::ScreenSize();
    const float margin = 200.0f;
    Engine::RectTransform::Placer placer;
    for (NameTag* tag : activeNameTags) {
        Engine::GameObject* target = tag->target.Get();
        // A tag whose head is gone stays where it is.
        if (!target) continue;
        const glm::vec3 p = mainCamera->WorldToScreenPoint(target->transform().GetPosition() + glm::vec3(0.0f, kLift, 0.0f));
        const bool inFront = p.z > 0.0f;
        // Off the screen a tag would show nothing; switching it off spares drawing it.
        const bool onScreen = p.x > -margin && p.y > -margin && p.x < screen.x + margin && p.y < screen.y + margin;
        if (!tag->isPlayer) {
            const bool shown = inFront && onScreen;
            if (tag->gameObject().activeSelf() != shown) tag->gameObject().SetActive(shown);
            // A hidden tag is placed again when it shows; most of the field is off the screen.
            if (!shown) continue;
        }
        if (!inFront || !tag->rect) continue;
        // The tags share their container, whose frame the placer resolves once a frame.
        placer.SetAnchoredPosition(*tag->rect, canvas ? canvas->ScreenToCanvas({p.x, p.y}) : glm::vec2(p.x, p.y));
    }
}

}  // namespace Zelmora::Game
