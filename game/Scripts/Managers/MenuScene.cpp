/*
 * Builds the main menu's widget tree in code and answers its buttons. Build puts a controller and
 * a layout component on one canvas, creates the widgets under it and hands their rectangles to the
 * layout, while the click handlers call back into the controller. The handlers reach sound,
 * windows and profile through the hub, which they look up afresh and test for null each time. A
 * match begins in StartGame, which checks the request, takes a key where the mode costs one,
 * records the mode and then starts the transition.
 */
#include "game/Scripts/Managers/MenuScene.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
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
#include "game/Scripts/LuckyWheel/LuckyWheelPanel.h"
#include "game/Scripts/Managers/UINotificationManager.h"
#include "game/Scripts/Managers/MenuLayout.h"
#include "game/Scripts/MissionsBadge.h"
#include "game/Scripts/Panels/ModeSelectionPanel.h"
#include "game/Scripts/Panels/TopBar.h"
#include "game/Scripts/Panels/UserDataPanel.h"
#include "game/Scripts/SceneButton.h"
#include "game/Scripts/Scenes/ScreenLook.h"
#include "game/Scripts/Scenes/ShopLook.h"
#include "game/Scripts/UINotificationBadge.h"
#include "game/Scripts/VersionLabel.h"

namespace Zelmora::Game {

namespace {
ZelmoraManager* Hub() { return ZelmoraManager::Ref; }

// Answers false while the hub or its content service is absent, so a button that asks this first
// is not blocked by a missing service.
bool WindowOpen() {
    const ZelmoraManager* hub = Hub();
    return hub && hub->Content && hub->Content->IsModalOpened;
}

// Stays silent without a hub or an audio service, so handlers can call it without checks of their
// own.
void PlayButtonSound() {
    if (ZelmoraManager* hub = Hub(); hub && hub->Audio) hub->Audio->PlaySound(SoundType::ButtonUI);
}

// The column of ways out of the menu under the player's card: a tile with its picture above
// and its caption below ("SideButtons/<name>", the caption on "Caption"). A caption may take two
// lines and shrinks until its longest word fits, so no language runs it into the picture.
constexpr glm::vec2 kSideButtonSize{220.0f, 150.0f};
// Tiles are 150 high, so a step of 164 leaves a gap of 14 between neighbours.
constexpr float kSideButtonStep = 164.0f;
// Sets the height of the column, nothing more: the rows are passed by hand to SideButton as 0 to
// 3. A fifth button needs this count raised as well as a new row number.
constexpr int kSideButtons = 4;

// The button is made without a caption of its own, because its text sits below the picture in a
// separate label that SideButton adds and binds to captionKey. The row counts from 0 at the top of
// the column.
Engine::Button* SideButton(Engine::Transform& column, std::string_view name, const std::string& icon,
                           std::string_view captionKey, WindowLook::ButtonStyle style, int row) {
    Engine::Button* button = WindowLook::MakeButton(column, name, "", style, {0.0f, 0.0f}, kSideButtonSize);
    // Anchor and pivot are both the top centre, so the offset is measured from the column's top
    // edge to the tile's top edge: row 0 lies at 0, row 2 at -328.
    button->gameObject().GetComponent<Engine::RectTransform>()->Place(
        {0.5f, 1.0f}, {0.0f, -kSideButtonStep * static_cast<float>(row)}, kSideButtonSize, {0.5f, 1.0f});
    button->pressedScale = 0.95f;
    WindowLook::Picture(button->transform(), "Icon", {0.0f, 30.0f}, {84.0f, 84.0f})->SetSprite(icon);
    // The label is 204 wide, the tile's 220 less 8 on either side, and is created blank because
    // the binding below supplies the text.
    Engine::UIText* caption = WindowLook::Label(button->transform(), "Caption", "", 30.0f, {0.0f, -40.0f},
                                                {kSideButtonSize.x - 16.0f, 66.0f});
    caption->minFontSize = 16.0f;
    caption->lineSpacing = 0.9f;
    LocalizationManager::BindBoldUIText(*caption, std::string(captionKey));
    return button;
}
}  // namespace

// Order matters here: the controller and layout are added first because the widgets made later are
// stored in them or capture them. The click handlers hold a bare pointer to the controller, which
// works because it sits on the canvas that is also the buttons' ancestor.
void MenuScene::Build(Engine::Scene&) {
    Engine::Canvas* canvas = ScreenLook::MakeCanvas("MenuCanvas");
    canvas->gameObject().AddComponent<CanvasScalerAdjuster>();
    canvas->minimumSize = MenuLayout::kMinimumCanvas;
    auto* layout = canvas->gameObject().AddComponent<MenuLayout>();
    auto* controller = canvas->gameObject().AddComponent<MenuScene>();
    auto* screenshot = canvas->gameObject().AddComponent<Screenshot>();
    screenshot->path = (Engine::Paths::PlayerDir() / "").string();

    ScreenLook::Backdrop(canvas->transform());
    Engine::RectTransform* menu = Engine::RectTransform::Create("Menu", &canvas->transform());
    menu->Stretch();

    const Engine::UIText* title = ScreenLook::Title(menu->transform(), 150.0f, 170.0f);
    // The layout is given the rectangle of the text's parent, not of the text, so whatever shares
    // that parent moves along with the title.
    layout->title = title->transform().GetParent()->gameObject().GetComponent<Engine::RectTransform>();
    if (const ZelmoraManager* hub = Hub(); hub && hub->Data)
        layout->worm = ScreenLook::Worm(menu->transform(), hub->gameConfig, hub->Data->selectedWorm, -55.0f, 12);

    controller->userDataPanel = UserDataPanel::Build(menu->transform());
    // The panel pointer must be stored by the line above before this one, which reads the profile
    // button through it.
    controller->userDataPanel->profileButton->Listen(controller->userDataPanel->profileButton->onClick,
                                                     [controller] { controller->OpenProfile(); });

    Engine::Button* play = WindowLook::MakeButton(menu->transform(), "PlayButton",
                                                  "\u25B6 " + LocalizationManager::GetUIText("Play"),
                                                  WindowLook::ButtonStyle::Green, {0.0f, -305.0f}, {600.0f, 190.0f});
    play->focusFirst = true;
    // The text is looked up by a function instead of being passed as a finished string, so each
    // evaluation reads the wording of the language then in use. It also adds the bold tags that
    // the caption given to MakeButton lacks.
    if (Engine::UIText* caption = WindowLook::Caption(*play))
        LocalizationManager::BindText(*caption, [] { return "<b>\u25B6 " + LocalizationManager::GetUIText("Play") + "</b>"; });
    layout->play = play->gameObject().GetComponent<Engine::RectTransform>();
    layout->playAnimator = play->gameObject().AddComponent<PlayButtonAnimator>();
    play->Listen(play->onClick, [controller] { controller->OpenModeSelection(); });

    // The collection: worm skins, then foods and floors, then the shop, down the right side. Their
    // captions follow a change of language at once, as the rest of the menu does.
    static const GameConfig kNoCatalogue;
    // Without a hub the reference binds to an empty catalogue, so the art lookups below still get
    // a valid object. That object is static, which keeps it alive for as long as the reference
    // might be used.
    const GameConfig& config = Hub() ? Hub()->gameConfig : kNoCatalogue;
    // One row per tile: object name, text key, picture, height and target scene. The heights step
    // down by 200, from 150 to -250.
    const struct {
        const char* name;
        const char* key;
        std::string icon;
        float y;
        SceneType scene;
    } tiles[] = {{"SkinsButton", "Skins", ArtNames::WormHead(config, 1, ArtDetail::Screen), 150.0f, SceneType::ZE_Skins},
                 {"CustomizeButton", "Customize", ArtNames::FoodPreview(config, 1), -50.0f, SceneType::ZE_Customize},
                 {"ShopButton", "Shop", ArtNames::kGemsIcon, -250.0f, SceneType::ZE_Shop}};
    // Rectangles go to the layout in table order, so slot 0 is the skins tile, 1 customize and 2
    // the shop. Reordering the table changes which tile the layout finds in a slot, and a new row
    // needs room in its array.
    size_t tileIndex = 0;
    for (const auto& tile : tiles) {
        Engine::Button* button = ShopLook::SceneTile(menu->transform(), tile.name, LocalizationManager::GetUIText(tile.key), tile.icon,
                                                     {780.0f, tile.y}, tile.scene);
        layout->tiles[tileIndex++] = button->gameObject().GetComponent<Engine::RectTransform>();
        // The caption is found by its object name. Should the tile have no such child, or one
        // without a text, the tile keeps the wording it was created with and does not get the
        // binding.
        Engine::Transform* caption = button->transform().Find("Caption");
        if (auto* text = caption ? caption->gameObject().GetComponent<Engine::UIText>() : nullptr)
            LocalizationManager::BindBoldUIText(*text, tile.key);
        // How many of the shop's free things of the day are still to take.
        if (tile.scene == SceneType::ZE_Shop)
            UINotificationBadge::Build(button->transform(), UINotificationType::Shop, {92.0f, 78.0f}, 60.0f, true);
    }

    Engine::RectTransform* version = Engine::RectTransform::Create("VersionLabel", &menu->transform());
    // Anchor and pivot share the bottom right corner, so the label ends 34 from the right edge and
    // 22 above the bottom, and longer text grows leftwards.
    version->Place({1.0f, 0.0f}, {-34.0f, 22.0f}, {520.0f, 48.0f}, {1.0f, 0.0f});
    auto* versionText = version->gameObject().AddComponent<Engine::UIText>();
    versionText->fontSize = 30.0f;
    versionText->color = WindowLook::kSoftTextColor;
    versionText->horizontalAlignment = Engine::UIText::HorizontalAlign::Right;
    // The text component is styled here but given no wording; the VersionLabel component receives
    // the pointer to it.
    version->gameObject().AddComponent<VersionLabel>()->labelText = versionText;

    // Under the player's card, the screens around a match.
    Engine::RectTransform* column = Engine::RectTransform::Create("SideButtons", &menu->transform());
    // The anchor is the canvas's top left but the pivot is the column's top centre, so half a tile
    // is added to the margin: 36 + 110 = 146 puts the left edge at 36. The height is 4 x 164 =
    // 656.
    column->Place({0.0f, 1.0f}, {36.0f + kSideButtonSize.x * 0.5f, -356.0f},
                  {kSideButtonSize.x, static_cast<float>(kSideButtons) * kSideButtonStep}, {0.5f, 1.0f});
    Engine::Button* missions = SideButton(column->transform(), "MissionsButton", ArtNames::kMissionsIcon, "Missions",
                                          WindowLook::ButtonStyle::Purple, 0);
    // Missions and rank leave the menu, so they carry a SceneButton with a target scene. Daily and
    // wheel open over the menu, so they call the controller instead.
    missions->gameObject().AddComponent<SceneButton>()->sceneToLoad = SceneType::ZE_Mission;
    // The offset is half the tile less a small inset, 110 - 14 = 96 across and 75 - 12 = 63 up, so
    // the badge follows the corner if the tile size changes.
    MissionsBadge::Build(missions->transform(), {kSideButtonSize.x * 0.5f - 14.0f, kSideButtonSize.y * 0.5f - 12.0f}, 60.0f);
    Engine::Button* daily = SideButton(column->transform(), "DailyButton", ArtNames::kCalendarIcon, "DailyLogin",
                                       WindowLook::ButtonStyle::Red, 1);
    daily->Listen(daily->onClick, [controller] { controller->OpenDaily(); });
    Engine::Button* wheel = SideButton(column->transform(), "WheelButton", ArtNames::kWheelIcon, "LuckyWheel",
                                       WindowLook::ButtonStyle::Blue, 2);
    wheel->Listen(wheel->onClick, [controller] { controller->OpenLuckyWheel(); });
    UINotificationBadge::Build(wheel->transform(), UINotificationType::FreeSpin,
                               {kSideButtonSize.x * 0.5f - 14.0f, kSideButtonSize.y * 0.5f - 12.0f}, 60.0f);
    Engine::Button* rank = SideButton(column->transform(), "RankButton", ArtNames::LeaderboardIcon(LeaderboardType::LevelRanked),
                                      "Rank", WindowLook::ButtonStyle::Green, 3);
    rank->gameObject().AddComponent<SceneButton>()->sceneToLoad = SceneType::ZE_Rank;
    layout->sideColumn = column;
    size_t sideIndex = 0;
    // Listed in the same order as their rows, so the index in the layout equals the row number
    // passed to SideButton.
    for (Engine::Button* side : {missions, daily, wheel, rank})
        layout->sideButtons[sideIndex++] = side->gameObject().GetComponent<Engine::RectTransform>();

    // Both panels hang from the canvas beside "Menu" and not inside it, so they are not part of
    // the menu's own subtree. The mode panel also receives the controller, whose StartGame its
    // cards use.
    controller->modeSelectionPanel = ModeSelectionPanel::Build(canvas->transform(), *controller);
    controller->luckyWheelPanel = LuckyWheelPanel::Build(canvas->transform());
}

// Publishes the instance that NavigationManager::Back looks up to find an open mode selection. The
// calendar is asked for directly and not through OpenDaily, so no button sound plays for a window
// nobody tapped.
void MenuScene::ZelmoraAwake() {
    Ref = this;
    // The first visit of a day whose login reward is due brings the calendar up by itself.
    if (ZelmoraManager* hub = Hub(); hub && hub->Data && hub->Content && hub->Data->ShouldShowLoginReward())
        hub->Content->ShowDailyLogin(hub->Data->currentDay);
}

void MenuScene::ZelmoraStart() {
    if (userDataPanel) userDataPanel->InitializeUI();
    // Missions finished and achievements unlocked in the last match light their badges now.
    if (ZelmoraManager* hub = Hub(); hub && hub->UINotification) {
        hub->UINotification->CheckMissionStatus();
        hub->UINotification->CheckAchievementsStatus();
    }
}

void MenuScene::ZelmoraDestroy() {
    // Clears the pointer only if it still names this instance; if another menu has registered
    // itself meanwhile, its entry must survive the old one's end.
    if (Ref == this) Ref = nullptr;
}

void MenuScene::OpenProfile() {
    // Tested before the sound, so a tap that is refused because a window is already open makes no
    // noise. The daily and wheel handlers follow the same order.
    if (WindowOpen()) return;
    PlayButtonSound();
    if (ZelmoraManager* hub = Hub(); hub && hub->Content) hub->Content->ShowProfileModal();
}

void MenuScene::OpenDaily() {
    if (WindowOpen()) return;
    PlayButtonSound();
    if (ZelmoraManager* hub = Hub(); hub && hub->Content && hub->Data) hub->Content->ShowDailyLogin(hub->Data->currentDay);
}

void MenuScene::OpenLuckyWheel() {
    if (WindowOpen()) return;
    PlayButtonSound();
    if (luckyWheelPanel) luckyWheelPanel->OpenPanel();
}

void MenuScene::OpenModeSelection() {
    PlayButtonSound();
    if (modeSelectionPanel) modeSelectionPanel->OpenPanel();
}

// The steps run from checks to effects: nothing is taken from the player or changed in the profile
// until the mode, the transition and the keys have been looked at.
void MenuScene::StartGame(int modeIndex) {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data || !hub->Content) return;
    // Checked on the plain number, before the cast to the enum. The bounds are the modes QuickMode
    // and GoldRush, so a mode numbered beyond GoldRush is refused until the upper bound is moved.
    if (modeIndex < static_cast<int>(GameModeType::QuickMode) || modeIndex > static_cast<int>(GameModeType::GoldRush)) {
        Engine::Log::Error("There is no game mode {}", modeIndex);
        return;
    }
    // The curtain takes a while to close and the cards stay tappable under it; a second tap then
    // would take a second key for the one match that starts.
    if (hub->Content->processingTransition) return;
    const auto mode = static_cast<GameModeType>(modeIndex);
    // With 0 keys the window is shown and the method ends, leaving music and selected mode as they
    // were. With 1 key the count drops to 0 and the match goes ahead. Modes that cost nothing skip
    // the block.
    if (ModeSelectionPanel::CostsKey(mode)) {
        if (hub->Data->keys <= 0) {
            hub->Content->ShowNotEnoughKeys(false);
            return;
        }
        hub->RemoveKeys(1);
        if (hub->topBar) hub->topBar->UpdateKeys();
    }
    if (hub->Audio) hub->Audio->FadeMusicMenu(false);
    // Stored before the transition starts, so the choice is already in the profile for whatever
    // runs behind the curtain.
    hub->Data->selectedGameMode = mode;
    hub->Content->StartTransitionAnim();
}

}  // namespace Zelmora::Game
