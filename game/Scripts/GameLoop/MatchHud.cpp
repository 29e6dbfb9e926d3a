#include "game/Scripts/GameLoop/MatchHud.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/PlayerOptions.h"
#include "game/Scripts/GameLoop/BoostButton.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "game/Scripts/GameLoop/MatchLayout.h"
#include "game/Scripts/GameLoop/MatchLeaderboard.h"
#include "game/Scripts/GameLoop/PauseButton.h"
#include "game/Scripts/Managers/TouchInputManager.h"
#include "game/Scripts/Panels/MatchResultPanel.h"
#include "game/Scripts/Panels/ReviveOffer.h"
#include "legacy/Scripts/IngameVirtualJoystick.h"
#include "legacy/Scripts/JoystickPositionController.h"

namespace Zelmora::Game {

using Engine::GameObject;
using Engine::Transform;

namespace {

// The joystick's sizes at the player's scale 1 (canvas units).
constexpr float kJoystickSize = 260.0f;
constexpr float kJoystickHandleSize = 110.0f;

Engine::UIText* Label(Transform& parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                      float fontSize, Engine::UIText::HorizontalAlign align) {
    Engine::RectTransform* rect = Engine::RectTransform::Create(name, &parent);
    rect->Place(anchor, position, size, anchor);
    auto* text = rect->gameObject().AddComponent<Engine::UIText>();
    text->fontSize = fontSize;
    text->wordWrapping = false;
    text->horizontalAlignment = align;
    return text;
}

Engine::RectTransform* RectOf(const Engine::Component* component) {
    return component ? component->gameObject().GetComponent<Engine::RectTransform>() : nullptr;
}

}  // namespace

void MatchHud::Build(GameScene& scene, GameObject& controller) {
    Engine::Canvas* canvas = Engine::Canvas::Create("Canvas", {1920.0f, 1080.0f}, 0.5f);
    canvas->minimumSize = MatchLayout::kMinimumCanvas;
    Transform& ui = canvas->transform();
    auto* layout = canvas->gameObject().AddComponent<MatchLayout>();
    scene.matchLayout = layout;
    using Align = Engine::UIText::HorizontalAlign;
    scene.ingameScoreUI = Label(ui, "Score", {0.5f, 1.0f}, {0.0f, -20.0f}, {400.0f, 80.0f}, 64.0f, Align::Center);
    scene.ingameTimerUI = Label(ui, "Timer", {0.0f, 1.0f}, {160.0f, -30.0f}, {300.0f, 60.0f}, 48.0f, Align::Left);
    scene.bestScore = Label(ui, "BestScore", {0.0f, 1.0f}, {160.0f, -90.0f}, {300.0f, 50.0f}, 34.0f, Align::Left);
    // A battle royale shows the players left here, which may need a smaller size in a narrow box.
    scene.bestScore->autoSize = true;
    scene.bestScore->minFontSize = 18.0f;
    layout->score = RectOf(scene.ingameScoreUI);
    layout->timer = RectOf(scene.ingameTimerUI);
    layout->best = RectOf(scene.bestScore);
    Engine::RectTransform* countdown = Engine::RectTransform::Create("RespawnCounter", &ui);
    countdown->Place({0.5f, 0.5f}, {0.0f, 200.0f}, {900.0f, 70.0f});
    scene.respawnCounterGo = &countdown->gameObject();
    scene.respawnCounter = Label(countdown->transform(), "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 70.0f}, 44.0f, Align::Center);
    scene.respawnCounterGo->SetActive(false);

    Engine::RectTransform* list = Engine::RectTransform::Create("Leaderboard", &ui);
    list->Place({1.0f, 1.0f}, {-30.0f, -30.0f}, {300.0f, 340.0f}, {1.0f, 1.0f});
    auto* leaderboard = controller.AddComponent<MatchLeaderboard>();
    leaderboard->listItemsParent = &list->transform();
    scene.matchLeaderboard = leaderboard;
    layout->leaderboard = list;

    Engine::RectTransform* controls = Engine::RectTransform::Create("JoystickController", &ui);
    controls->Stretch();
    scene.joystickController = &controls->gameObject();
    // The joystick as the player set it up: its size, its dead zone, floating or fixed.
    auto* joystick = IngameVirtualJoystick::Create(controls->transform(), kJoystickSize * PlayerOptions::JoystickScale(),
                                                   kJoystickHandleSize * PlayerOptions::JoystickScale());
    joystick->deadZone = PlayerOptions::JoystickDeadZone();
    joystick->fixedPosition = !PlayerOptions::JoystickFloating();
    // The feeder rides ahead of the player's head in the arena; on an object of its own, so the
    // controls (and the joystick under a still finger) stay where the finger put them.
    GameObject* helper = GameObject::Create("JoystickHelper", &controller.transform());
    auto* feeder = helper->AddComponent<JoystickPositionController>();
    feeder->ingameVirtualJoystick = joystick;
    auto* touches = controller.AddComponent<TouchInputManager>();
    touches->joystick = feeder;
    layout->joystick = joystick;
    layout->boost = RectOf(BoostButton::Build(controls->transform(), PlayerOptions::BoostOnLeft()));
    layout->pause = RectOf(PauseButton::Build(ui));

    // The two panels that close a run, over everything else of the match.
    scene.reviveOffer = ReviveOffer::Build(ui);
    scene.matchResultPanel = MatchResultPanel::Build(ui);
}

}  // namespace Zelmora::Game
