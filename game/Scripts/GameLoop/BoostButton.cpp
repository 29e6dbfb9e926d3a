/*
 * Assembles an on-screen boost control from a disc, an icon and a pressable button, and turns
 * presses on it into the boost flag that the match shares. Build creates the objects and adds this
 * component last, Awake subscribes to the button, and from then on presses and disabling both go
 * through SetHeld.
 */
#include "game/Scripts/GameLoop/BoostButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "framework/Scripts/Vocabulary/Enums.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/GameLoop/GameScene.h"

namespace Zelmora::Game {

BoostButton* BoostButton::Build(Engine::Transform& controls, bool leftSide) {
    Engine::RectTransform* rect = Engine::RectTransform::Create("BoostButton", &controls);
    // The corner is passed both first and last to Place, and the margin changes sign with it: (1,
    // 0) goes with an x offset of -60, which keeps the disc inside the screen.
    const glm::vec2 corner(leftSide ? 0.0f : 1.0f, 0.0f);
    rect->Place(corner, {leftSide ? kMargin : -kMargin, kMargin}, {kSize, kSize}, corner);
    auto* disc = rect->gameObject().AddComponent<Engine::UIImage>();
    disc->SetSprite(Engine::UISprites::kCircle);
    disc->color = Engine::Color::Hex(0xFF9F1C, 0.55f);
    Engine::RectTransform* icon = Engine::RectTransform::Create("Icon", &rect->transform());
    icon->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {kSize * 0.62f, kSize * 0.62f});
    auto* picture = icon->gameObject().AddComponent<Engine::UIImage>();
    picture->SetSprite(ArtNames::BoosterIcon(BoosterType::SpeedBooster));
    picture->preserveAspect = true;
    auto* button = rect->gameObject().AddComponent<Engine::Button>();
    button->SetTargetGraphic(disc);
    button->pressedScale = 0.9f;
    return rect->gameObject().AddComponent<BoostButton>();
}

void BoostButton::Awake() {
    if (auto* button = gameObject().GetComponent<Engine::Button>())
        Listen(button->onPressChanged, [this](bool pressed) { SetHeld(pressed); });
}

// Switching the controls off in mid-press must count as a release, or the shared flag could stay
// set with no finger on the button.
void BoostButton::OnDisable() { SetHeld(false); }

void BoostButton::SetHeld(bool held) {
    // Only a press of ours is let go here: the second finger sets the same flag on its own.
    if (!held && !holding) return;
    holding = held;
    GameScene::speedBoostButtonIsPressed = held;
}

}  // namespace Zelmora::Game
