/*
 * Hangs a marker under the player's head according to the player's option. The ring is a plain
 * child that turns with the head unnoticed, so it needs no component; the pin gets a
 * PlayerMarkerView, which sets its world position and rotation again after each frame's updates.
 */
#include "game/Scripts/GameLoop/PlayerMarkerView.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprites.h"
#include "framework/Scripts/PlayerOptions.h"
#include "game/Scripts/Art/ArtNames.h"

namespace Zelmora::Game {

namespace {
constexpr Engine::Color kMarkerColor = Engine::Color::Hex(0xFFF35C);
constexpr Engine::Color kMarkerRim = Engine::Color::Hex(0x10131C);
}  // namespace

void PlayerMarkerView::Attach(Engine::GameObject& head) {
    const PlayerMarker marker = PlayerOptions::Marker();
    if (marker == PlayerMarker::None) return;
    if (marker == PlayerMarker::Outline) {
        Engine::GameObject* ring = Engine::GameObject::Create("PlayerMarker", &head.transform());
        ring->transform().SetLocalScale({2.3f, 2.3f, 1.0f});
        ring->AddComponent<Engine::SpriteRenderer>(ArtNames::kMagnetCircle, 11)->color = kMarkerColor;
        return;
    }
    // The pin: a dark-rimmed bright disc over a smaller one, pointing down at the head.
    auto* view = head.AddComponent<PlayerMarkerView>();
    Engine::GameObject* pin = Engine::GameObject::Create("PlayerMarker", &head.transform());
    // Both bright discs draw at order 12, over both rims at 11, so the rims join into one outline
    // round the whole pin instead of crossing it.
    const struct {
        float y, size;
        Engine::Color color;
        int order;
    } parts[] = {{0.0f, 0.95f, kMarkerRim, 11}, {0.0f, 0.75f, kMarkerColor, 12},
                 {-0.62f, 0.42f, kMarkerRim, 11}, {-0.62f, 0.28f, kMarkerColor, 12}};
    for (const auto& part : parts) {
        Engine::GameObject* disc = Engine::GameObject::Create("Disc", &pin->transform());
        disc->transform().SetLocalPosition({0.0f, part.y, 0.0f});
        disc->transform().SetLocalScale({part.size, part.size, 1.0f});
        disc->AddComponent<Engine::SpriteRenderer>(Engine::UISprites::kCircle, part.order)->color = part.color;
    }
    view->pin = Engine::HandleOf(pin);
    // Places the pin at once, so it is not left at the head's centre until the next LateUpdate.
    view->LateUpdate();
}

void PlayerMarkerView::LateUpdate() {
    Engine::GameObject* p = pin.Get();
    if (!p) return;
    // Upright above the head in the world, however the head has turned.
    const glm::vec3 head = transform().GetPosition();
    const float scale = transform().GetLossyScale().x;
    // The world scale turns head radii into world units: at a scale of 1.5 the pin hovers 1.9 *
    // 1.5 = 2.85 above the centre.
    p->transform().SetPosition(head + glm::vec3(0.0f, kPinHeight * scale, -0.1f));
    p->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace Zelmora::Game
