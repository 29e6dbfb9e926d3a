/*
 * Builds a round pause button from interface parts and passes its clicks to the running match:
 * Awake connects the Button's click event to Pause, which calls the match scene.
 */
#include "game/Scripts/GameLoop/PauseButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "game/Scripts/GameLoop/GameScene.h"

namespace Zelmora::Game {

PauseButton* PauseButton::Build(Engine::Transform& ui) {
    Engine::RectTransform* rect = Engine::RectTransform::Create("PauseButton", &ui);
    // Anchor and pivot are both the top-left corner, so the margin runs right and, with a negative
    // y, down.
    rect->Place({0.0f, 1.0f}, {kMargin, -kMargin}, {kSize, kSize}, {0.0f, 1.0f});
    auto* disc = rect->gameObject().AddComponent<Engine::UIImage>();
    disc->SetSprite(Engine::UISprites::kCircle);
    disc->color = Engine::Color::Hex(0x0B1030, 0.6f);
    for (float x : {-17.0f, 17.0f}) {
        Engine::RectTransform* bar = Engine::RectTransform::Create("Bar", &rect->transform());
        bar->Place({0.5f, 0.5f}, {x, 0.0f}, {20.0f, 52.0f});
        bar->gameObject().AddComponent<Engine::UIImage>()->color = Engine::Color::White();
    }
    auto* button = rect->gameObject().AddComponent<Engine::Button>();
    button->SetTargetGraphic(disc);
    button->pressedScale = 0.92f;
    // Added after the Button, because Awake looks for that on the same object and connects nothing
    // when it is missing.
    return rect->gameObject().AddComponent<PauseButton>();
}

void PauseButton::Awake() {
    if (auto* button = gameObject().GetComponent<Engine::Button>()) Listen(button->onClick, [this] { Pause(); });
}

void PauseButton::Pause() {
    if (GameScene::Ref) GameScene::Ref->PauseGame();
}

}  // namespace Zelmora::Game
