#include "legacy/Scripts/IngameVirtualJoystick.h"

#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "game/Scripts/GameLoop/GameScene.h"

namespace Zelmora::Game {

using namespace Engine;

void IngameVirtualJoystick::Start() {
    VirtualJoystick::Start();
    // A fixed joystick (the player's option) waits in the bottom-left corner, shown.
    if (fixedPosition && background) {
        const glm::vec2 size = background->sizeDelta();
        background->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        background->SetAnchoredPosition({size.x * 0.5f + kFixedMargin, size.y * 0.5f + kFixedMargin});
    }
    ShowBackground(fixedPosition);
    if (GameScene::platformType == PlatformType::Desktop) gameObject().SetActive(false);
}

void IngameVirtualJoystick::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != MouseButton::Left) return;
    if (background && !fixedPosition) background->SetAnchoredPosition(ScreenPointToAnchoredPosition(eventData.position));
    ShowBackground(true);
    // The background now sits under the finger, so the drag inside starts at zero, handle centred.
    VirtualJoystick::OnPointerDown(eventData);
}

void IngameVirtualJoystick::OnPointerUp(PointerEventData& eventData) {
    ShowBackground(fixedPosition);
    VirtualJoystick::OnPointerUp(eventData);
}

void IngameVirtualJoystick::OnPointerDown(glm::vec2 screenPos) {
    if (!EventSystem::current) return;
    PointerEventData data = PointerAt(screenPos);
    OnPointerDown(data);
}

void IngameVirtualJoystick::OnDrag(glm::vec2 screenPos) {
    if (!EventSystem::current) return;
    PointerEventData data = PointerAt(screenPos);
    VirtualJoystick::OnDrag(data);
}

void IngameVirtualJoystick::OnPointerUp() {
    ShowBackground(fixedPosition);
    if (!EventSystem::current) return;
    PointerEventData data = PointerAt(glm::vec2(0.0f));
    VirtualJoystick::OnPointerUp(data);
}

PointerEventData IngameVirtualJoystick::PointerAt(glm::vec2 screenPos) {
    PointerEventData data;
    data.button = MouseButton::Left;
    data.position = screenPos;
    data.pressPosition = screenPos;
    return data;
}

void IngameVirtualJoystick::ShowBackground(bool value) {
    if (background) background->gameObject().SetActive(value);
}

IngameVirtualJoystick* IngameVirtualJoystick::Create(Transform& parent, float backgroundSize, float handleSize) {
    RectTransform* base = RectTransform::Create("IngameJoystick", &parent);
    base->Stretch();
    RectTransform* back = RectTransform::Create("Background", &base->gameObject().transform());
    back->Place(glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(backgroundSize));
    auto* backImage = back->gameObject().AddComponent<UIImage>();
    backImage->SetSprite(UISprites::kCircle);
    backImage->color = Color(1.0f, 1.0f, 1.0f, 0.45f);
    backImage->raycastTarget = false;
    RectTransform* knob = RectTransform::Create("Handle", &back->gameObject().transform());
    knob->Place(glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(handleSize));
    auto* knobImage = knob->gameObject().AddComponent<UIImage>();
    knobImage->SetSprite(UISprites::kCircle);
    knobImage->color = Color(1.0f, 1.0f, 1.0f, 0.8f);
    knobImage->raycastTarget = false;

    auto* joystick = base->gameObject().AddComponent<IngameVirtualJoystick>();
    joystick->background = back;
    joystick->handle = knob;
    return joystick;
}

}  // namespace Zelmora::Game
