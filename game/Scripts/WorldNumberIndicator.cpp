/*
 * Runs one pooled floating number. Init stores the text, creates or shows its screen label, starts
 * the rise and books the return to the pool; LateUpdate then projects the moving object onto the
 * screen, and OnReturned hides the label. That label lives under labelLayer and not under this
 * object, so it is hidden separately and reused by the next Init.
 */
#include "game/Scripts/WorldNumberIndicator.h"

#include "engine/pool/ObjectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Modals/WindowLook.h"

#include <algorithm>

namespace Zelmora::Game {

Engine::GameObject* WorldNumberIndicator::Build(Engine::Transform* parent) {
    Engine::GameObject* object = Engine::GameObject::Create("WorldNumberIndicator", parent);
    object->AddComponent<WorldNumberIndicator>();
    return object;
}

void WorldNumberIndicator::Init(std::string_view text, Engine::Color textColour) {
    numberText = std::string(text);
    colour = textColour;
    age = 0.0f;
    if (Engine::GameObject* layer = labelLayer.Get(); layer && !label.Get()) {
        Engine::RectTransform* holder = Engine::RectTransform::Create("Number", &layer->transform());
        holder->Place({0.0f, 0.0f}, {0.0f, 0.0f}, {160.0f, 60.0f});
        labelText = WindowLook::Label(holder->transform(), "Text", "", 44.0f, {0.0f, 0.0f}, {160.0f, 60.0f});
        label = holder->gameObject().GetHandle();
    }
    if (Engine::GameObject* shown = label.Get()) {
        shown->SetActive(true);
        labelText->SetText(numberText);
        labelText->color = colour;
    }
    // A tween left from an earlier use would fight the new one. The target is taken from the
    // current height (2 rises to 3.5), so the object must be placed before Init.
    rise.Kill();
    rise = Engine::Tween::MoveY(transform(), transform().GetPosition().y + kRise, kLifetimeSeconds)
               .SetEase(Engine::Ease::OutSine);
    Engine::ObjectPool::Return(&gameObject(), kLifetimeSeconds);
}

void WorldNumberIndicator::OnReturned() {
    rise.Kill();
    if (Engine::GameObject* shown = label.Get()) shown->SetActive(false);
}

void WorldNumberIndicator::LateUpdate() {
    Engine::GameObject* shown = label.Get();
    const Engine::Camera* camera = Engine::Camera::main();
    if (!shown || !camera) return;
    // The age drives the fade below: at 0.25 of the one second the label keeps 75% of the colour's
    // own alpha.
    age += Engine::Clock::deltaTime;
    const glm::vec3 p = camera->WorldToScreenPoint(transform().GetPosition());
    if (auto* rect = shown->GetComponent<Engine::RectTransform>())
        rect->SetAnchoredPosition(labelCanvas ? labelCanvas->ScreenToCanvas({p.x, p.y}) : glm::vec2(p.x, p.y));
    // Fades over its second.
    labelText->color = colour.WithAlpha(colour.a * std::max(0.0f, 1.0f - age / kLifetimeSeconds));
}

}  // namespace Zelmora::Game
