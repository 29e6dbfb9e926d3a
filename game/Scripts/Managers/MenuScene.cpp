#include "game/Scripts/Managers/MenuScene.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/PlayButtonAnimator.h"
#include "framework/Scripts/Utils/Screenshot.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/CanvasScalerAdjuster.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Panels/ModeSelectionPanel.h"
#include "game/Scripts/Panels/TopBar.h"
#include "game/Scripts/Panels/UserDataPanel.h"
#include "game/Scripts/Scenes/ScreenLook.h"
#include "game/Scripts/Scenes/ShopLook.h"
#include "game/Scripts/VersionLabel.h"

namespace Zelmora::Game {

namespace {
ZelmoraManager* Hub() { return ZelmoraManager::Ref; }

bool WindowOpen() {
    const ZelmoraManager* hub = Hub();
    return hub && hub->Content && hub->Content->IsModalOpened;
}

void PlayButtonSound() {
    if (ZelmoraManager* hub = Hub(); hub && hub->Audio) hub->Audio->PlaySound(SoundType::ButtonUI);
}
}  // namespace

void MenuScene::Build(Engine::Scene&) {
    Engine::Canvas* canvas = ScreenLook::MakeCanvas("MenuCanvas");
    canvas->gameObject().AddComponent<CanvasScalerAdjuster>();
    auto* controller = canvas->gameObject().AddComponent<MenuScene>();
    auto* screenshot = canvas->gameObject().AddComponent<Screenshot>();
    screenshot->path = (Engine::Paths::PlayerDir() / "").string();

    ScreenLook::Backdrop(canvas->transform());
    Engine::RectTransform* menu = Engine::RectTransform::Create("Menu", &canvas->transform());
    menu->Stretch();

    ScreenLook::Title(menu->transform(), 150.0f, 170.0f);
    if (const ZelmoraManager* hub = Hub(); hub && hub->Data)
        ScreenLook::Worm(menu->transform(), hub->gameConfig, hub->Data->selectedWorm, -55.0f, 12);

    controller->userDataPanel = UserDataPanel::Build(menu->transform());
    controller->userDataPanel->profileButton->Listen(controller->userDataPanel->profileButton->onClick,
                                                     [controller] { controller->OpenProfile(); });

    Engine::Button* play = WindowLook::MakeButton(menu->transform(), "PlayButton",
                                                  "\u25B6 " + LocalizationManager::GetUIText("Play"),
                                                  WindowLook::ButtonStyle::Green, {0.0f, -305.0f}, {600.0f, 190.0f});
    play->gameObject().AddComponent<PlayButtonAnimator>();
    play->Listen(play->onClick, [controller] { controller->OpenModeSelection(); });

    // The collection: worm skins, then foods and floors, then the shop, down the right side.
    ShopLook::SceneTile(menu->transform(), "SkinsButton", LocalizationManager::GetUIText("Skins"),
                        ArtNames::WormHead(Hub() ? Hub()->gameConfig : GameConfig{}, 1, ArtDetail::Screen),
                        {780.0f, 150.0f}, SceneType::ZE_Skins);
    ShopLook::SceneTile(menu->transform(), "CustomizeButton", LocalizationManager::GetUIText("Customize"),
                        ArtNames::FoodPreview(Hub() ? Hub()->gameConfig : GameConfig{}, 1), {780.0f, -50.0f},
                        SceneType::ZE_Customize);
    ShopLook::SceneTile(menu->transform(), "ShopButton", LocalizationManager::GetUIText("Shop"), ArtNames::kGemsIcon,
                        {780.0f, -250.0f}, SceneType::ZE_Shop);

    Engine::RectTransform* version = Engine::RectTransform::Create("VersionLabel", &menu->transform());
    version->Place({1.0f, 0.0f}, {-34.0f, 22.0f}, {520.0f, 48.0f}, {1.0f, 0.0f});
    auto* versionText = version->gameObject().AddComponent<Engine::UIText>();
    versionText->fontSize = 30.0f;
    versionText->color = WindowLook::kSoftTextColor;
    versionText->horizontalAlignment = Engine::UIText::HorizontalAlign::Right;
    version->gameObject().AddComponent<VersionLabel>()->labelText = versionText;

    controller->modeSelectionPanel = ModeSelectionPanel::Build(canvas->transform(), *controller);
}

void MenuScene::ZelmoraAwake() {
    Ref = this;
    // The daily calendar opens here on the first visit of a day its reward is due, once it exists.
}

void MenuScene::ZelmoraStart() {
    if (userDataPanel) userDataPanel->InitializeUI();
    // The attention badges re-check missions and achievements here once that service is in.
}

void MenuScene::ZelmoraDestroy() {
    if (Ref == this) Ref = nullptr;
}

void MenuScene::OpenProfile() {
    if (WindowOpen()) return;
    PlayButtonSound();
    if (ZelmoraManager* hub = Hub(); hub && hub->Content) hub->Content->ShowProfileModal();
}

void MenuScene::OpenModeSelection() {
    PlayButtonSound();
    if (modeSelectionPanel) modeSelectionPanel->OpenPanel();
}

void MenuScene::StartGame(int modeIndex) {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data || !hub->Content) return;
    if (modeIndex < static_cast<int>(GameModeType::QuickMode) || modeIndex > static_cast<int>(GameModeType::GoldRush)) {
        Engine::Log::Error("There is no game mode {}", modeIndex);
        return;
    }
    // The curtain takes a while to close and the cards stay tappable under it; a second tap then
    // would take a second key for the one match that starts.
    if (hub->Content->processingTransition) return;
    const auto mode = static_cast<GameModeType>(modeIndex);
    if (ModeSelectionPanel::CostsKey(mode)) {
        if (hub->Data->keys <= 0) {
            hub->Content->ShowNotEnoughKeys(false);
            return;
        }
        hub->RemoveKeys(1);
        if (hub->topBar) hub->topBar->UpdateKeys();
    }
    if (hub->Audio) hub->Audio->FadeMusicMenu(false);
    hub->Data->selectedGameMode = mode;
    hub->Content->StartTransitionAnim();
}

}  // namespace Zelmora::Game
