/*
 * Builds the menu screen and starts a quick match when its play button is pressed. Build puts the
 * controller on the canvas object and hands it to the button's handler; StartGame then works
 * through the ZelmoraManager hub. The static Ref holds the controller that woke last, until that
 * one is destroyed.
 */
#include "game/Scripts/Scenes/StartMenuScene.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Scenes/ScreenLook.h"

namespace Zelmora::Game {

void StartMenuScene::Build(Engine::Scene&) {
    Engine::Canvas* canvas = ScreenLook::MakeCanvas("MenuCanvas");
    auto* controller = canvas->gameObject().AddComponent<StartMenuScene>();
    ScreenLook::Backdrop(canvas->transform());
    Engine::RectTransform* menu = Engine::RectTransform::Create("Menu", &canvas->transform());
    menu->Stretch();

    ScreenLook::Title(menu->transform(), 230.0f, 210.0f);
    // Without a hub or its data there is no selected worm to draw, and the rest of the menu is
    // built all the same.
    if (const ZelmoraManager* hub = ZelmoraManager::Ref; hub && hub->Data)
        ScreenLook::Worm(menu->transform(), hub->gameConfig, hub->Data->selectedWorm, 10.0f, 12);

    Engine::Button* play = WindowLook::MakeButton(menu->transform(), "PlayButton",
                                                  LocalizationManager::GetUIText("Play"), WindowLook::ButtonStyle::Green,
                                                  {0.0f, -270.0f}, {560.0f, 190.0f});
    // A slow pulse draws the eye to the one thing to do here.
    Engine::Tween::Scale(play->transform(), 0.92f, 0.6f).SetEase(Engine::Ease::InOutSine).SetLoops(-1, Engine::LoopType::Yoyo);
    play->Listen(play->onClick, [controller] { controller->StartGame(); });
    WindowLook::Label(menu->transform(), "ModeLabel", LocalizationManager::GetUIText("QuickMode"), 48.0f,
                      {0.0f, -410.0f}, {700.0f, 70.0f}, WindowLook::kSoftTextColor);
}

void StartMenuScene::ZelmoraAwake() { Ref = this; }

void StartMenuScene::ZelmoraDestroy() {
    // Another menu controller may have woken and taken Ref before this one goes; clearing it
    // without the check would lose the newer one.
    if (Ref == this) Ref = nullptr;
}

void StartMenuScene::StartGame() {
    ZelmoraManager* hub = ZelmoraManager::Ref;
    // A press is ignored while a modal is open. Past this point a null Audio, Data or Content
    // skips only its own step.
    if (!hub || (hub->Content && hub->Content->IsModalOpened)) return;
    if (hub->Audio) {
        hub->Audio->PlaySound(SoundType::ButtonUI);
        hub->Audio->FadeMusicMenu(false);
    }
    // Set before the transition starts, so the mode is already chosen for whatever the transition
    // leads to.
    if (hub->Data) hub->Data->selectedGameMode = GameModeType::QuickMode;
    if (hub->Content) hub->Content->StartTransitionAnim();
}

}  // namespace Zelmora::Game
