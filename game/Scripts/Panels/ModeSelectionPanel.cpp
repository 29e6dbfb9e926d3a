/*
 * Builds the window where a game mode is picked, one card per mode, and fits it to the canvas in
 * one or two rows. Build lays the cards in a single row; LateUpdate then asks Arrange for the
 * better layout whenever the canvas size changes and applies it to the body, title bar and cards.
 * A tap on a card hands the mode's number to the menu scene. Opening and closing the panel also
 * shows and hides the top bar's key counter, through OnEnable and OnDisable.
 */
#include "game/Scripts/Panels/ModeSelectionPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScaleToFit.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Managers/MenuScene.h"
#include "game/Scripts/Panels/TopBar.h"

#include <algorithm>

namespace Zelmora::Game {

using Engine::Color;
using Engine::RectTransform;

namespace {
// Five cards 320 wide, set 340 apart, span 4 * 340 + 320 = 1680, which leaves 50 units free at
// either side.
constexpr glm::vec2 kBodySize{1780.0f, 700.0f};
// Low enough that the title ribbon stays clear of the top bar and its key counter.
constexpr glm::vec2 kBodyPosition{0.0f, -50.0f};
constexpr glm::vec2 kCardSize{320.0f, 580.0f};
constexpr float kCardStep = 340.0f;
constexpr float kCardsY = -14.0f;
// Two rows: the room a row of three takes beside the card's own size, as in the one row.
constexpr float kRowStep = 620.0f;
// Three columns instead of five take off two steps and the second row adds one: 1780 - 680 = 1100
// wide and 700 + 620 = 1320 high. Three cards span 1000, so the side room is again 50.
constexpr glm::vec2 kTwoRowBody{kBodySize.x - 2.0f * kCardStep, kBodySize.y + kRowStep};

// How large the window's fit draws a body of this size on the canvas.
float FitOn(glm::vec2 canvas, glm::vec2 body) {
    // The body's offset from the centre is part of the fit, so this must use the same position
    // Build gives the body.
    return Engine::ScaleToFit::FitScale(canvas, body, kBodyPosition, WindowLook::kFitMargin);
}

struct ModeLook {
    GameModeType mode;
    WindowLook::ButtonStyle style;
};

// The order here is the order on screen: entry i takes place i in Arrange. Adding a mode means
// revisiting kModeCount and the column sums there, which are written for five cards.
constexpr ModeLook kModes[] = {{GameModeType::QuickMode, WindowLook::ButtonStyle::Green},
                               {GameModeType::EndlessMode, WindowLook::ButtonStyle::Blue},
                               {GameModeType::BattleRoyale, WindowLook::ButtonStyle::Red},
                               {GameModeType::GemsHunt, WindowLook::ButtonStyle::Purple},
                               {GameModeType::GoldRush, WindowLook::ButtonStyle::Yellow}};

// Build reads this once per card, so the worm shown is the one selected at that moment. Without a
// hub, player data or any configured worms, the endless card falls back to a booster icon.
std::string PictureOf(GameModeType mode) {
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    switch (mode) {
        case GameModeType::QuickMode: return ArtNames::BoosterIcon(BoosterType::SpeedBooster);
        case GameModeType::EndlessMode:
            // Endless is about growing your own worm, so its card shows the player's.
            if (hub && hub->Data && !hub->gameConfig.allWorms.empty())
                return ArtNames::WormHead(hub->gameConfig, hub->Data->selectedWorm, ArtDetail::Screen);
            return ArtNames::BoosterIcon(BoosterType::ScoreBooster);
        case GameModeType::BattleRoyale: return ArtNames::MedalIcon(1);
        case GameModeType::GemsHunt: return ArtNames::kGemsIcon;
        case GameModeType::GoldRush: return ArtNames::kCoinsIcon;
    }
    return ArtNames::kCoinsIcon;
}

// What entering costs, in a dark pill at the foot of the card: a key and "1", or "Free".
void CostPill(Engine::Transform& card, GameModeType mode) {
    RectTransform* well = WindowLook::Well(card, "Cost", {0.0f, -226.0f}, {200.0f, 72.0f});
    well->gameObject().GetComponent<Engine::UIImage>()->color = Color::Hex(0x101646, 0.55f);
    Engine::Transform& pill = well->transform();
    // CostsKey decides what the pill shows, so the rule is not repeated here. The word for a free
    // mode is bound to the localisation, while the figure needs no translation.
    if (!ModeSelectionPanel::CostsKey(mode)) {
        LocalizationManager::BindUIText(
            *WindowLook::Label(pill, "Value", "", 40.0f, {0.0f, 2.0f}, {180.0f, 64.0f}), "Free");
        return;
    }
    WindowLook::Picture(pill, "Icon", {-40.0f, 0.0f}, {84.0f, 84.0f})->SetSprite(ArtNames::kKeyIcon);
    WindowLook::Label(pill, "Value", "<b>1</b>", 50.0f, {34.0f, 2.0f}, {80.0f, 64.0f}, Color::Hex(0xFFD23F));
}

ZelmoraManager* Hub() { return ZelmoraManager::Ref; }
}  // namespace

std::string ModeSelectionPanel::ButtonName(GameModeType mode) { return std::string(ToString(mode)) + "Button"; }

// Works out both layouts for a canvas and returns the one to use; it touches no objects, so
// LateUpdate can call it for any size.
ModeSelectionPanel::Arrangement ModeSelectionPanel::Arrange(glm::vec2 canvas) {
    Arrangement one;
    one.bodySize = kBodySize;
    // Taking 2 from the index centres five cards: x runs -680, -340, 0, 340, 680, the same places
    // Build starts them in.
    for (int i = 0; i < kModeCount; ++i) one.cards[static_cast<size_t>(i)] = {kCardStep * static_cast<float>(i - 2), kCardsY};
    // Cards in one row keep scale 1, so the fit alone is the size they are drawn at; for two rows
    // it is multiplied by grow. If this is 0.6, two rows must reach more than 0.66 to be chosen.
    const float oneRow = FitOn(canvas, kBodySize);

    // Two rows grow until they fit the canvas, but never past the cards' size in one unshrunk row.
    const glm::vec2 need = kTwoRowBody + 2.0f * (glm::abs(kBodyPosition) + WindowLook::kFitMargin);
    // The tighter direction decides: ratios of 1.3 across and 1.5 down give 1.3. The lower bound
    // of 1 leaves any shrinking to the window's fit, and the upper one, 1780 / 1100 or about 1.62,
    // stops the body at the width of the single row.
    const float grow = std::clamp(std::min(canvas.x / need.x, canvas.y / need.y), 1.0f, kBodySize.x / kTwoRowBody.x);
    Arrangement two;
    two.rows = 2;
    two.cardScale = grow;
    two.bodySize = kTwoRowBody * grow;
    for (int i = 0; i < kModeCount; ++i) {
        const bool top = i < 3;
        // The first three cards take columns -1, 0 and 1; the last two take -0.5 and 0.5, which
        // centres them beneath the gaps. Before scaling, that is x of -340, 0, 340 above and -170,
        // 170 below, with rows at y 296 and -324.
        const float column = top ? static_cast<float>(i - 1) : static_cast<float>(i) - 3.5f;
        two.cards[static_cast<size_t>(i)] = glm::vec2(kCardStep * column, kCardsY + (top ? 0.5f : -0.5f) * kRowStep) * grow;
    }
    // A clear gain only: where both draw the cards about as large, the designed row stays.
    return grow * FitOn(canvas, two.bodySize) > oneRow * 1.1f ? two : one;
}

ModeSelectionPanel* ModeSelectionPanel::Build(Engine::Transform& canvas, MenuScene& menu) {
    RectTransform* root = RectTransform::Create(kName, &canvas);
    root->Stretch();
    // Switched off before the panel's components come, so its first opening starts from rest.
    root->gameObject().SetActive(false);
    auto* panel = root->gameObject().AddComponent<ModeSelectionPanel>();
    panel->canvasGroup = root->gameObject().AddComponent<Engine::CanvasGroup>();
    panel->outJump = true;

    // The shade keeps taps off the menu behind while the choice is open.
    RectTransform* shade = RectTransform::Create("Shade", &root->transform());
    shade->Stretch();
    shade->gameObject().AddComponent<Engine::UIImage>()->color = Color::Hex(0x050824, 0.62f);

    RectTransform* body = WindowLook::Body(*root, kBodySize, LocalizationManager::GetUIText("SelectMode"));
    // The body is made with the title in the current language; binding it as well lets the text
    // follow a later change of language.
    if (Engine::UIText* title = WindowLook::Title(*body)) LocalizationManager::BindUIText(*title, "SelectMode");
    body->SetAnchoredPosition(kBodyPosition);
    panel->panelTransform = &body->transform();
    panel->body = body;
    // Found by its object name. If there is none the pointer stays as it was, and LateUpdate tests
    // it before resizing.
    if (Engine::Transform* bar = body->transform().Find("TitleBar")) panel->titleBar = bar->gameObject().GetComponent<RectTransform>();

    // The cards' click handlers keep this pointer, so the menu scene must live as long as they can
    // be tapped.
    MenuScene* scene = &menu;
    float x = -kCardStep * 2.0f;
    size_t cardIndex = 0;
    for (const ModeLook& look : kModes) {
        const std::string key(ToString(look.mode));
        Engine::Button* card =
            WindowLook::MakeButton(body->transform(), ButtonName(look.mode), "", look.style, {x, kCardsY}, kCardSize);
        // Kept in table order, because LateUpdate pairs cards[i] with the arrangement's place i.
        panel->cards[cardIndex++] = card->gameObject().GetComponent<RectTransform>();
        card->pressedScale = 0.96f;
        Engine::Transform& c = card->transform();
        Engine::UIImage* iconBack = WindowLook::Picture(c, "IconBack", {0.0f, 130.0f}, {210.0f, 210.0f});
        iconBack->SetSprite(Engine::UISprites::kCircle);
        iconBack->color = Color(0.0f, 0.0f, 0.0f, 0.18f);
        WindowLook::Picture(c, "Icon", {0.0f, 134.0f}, {170.0f, 170.0f})->SetSprite(PictureOf(look.mode));
        // The name needs bold tags around the translation, so it is bound through a function. That
        // function holds its own copy of the key, since it can run after this loop has ended.
        LocalizationManager::BindText(*WindowLook::Label(c, "Name", "", 46.0f, {0.0f, -10.0f}, {290.0f, 64.0f}),
                                      [key] { return "<b>" + LocalizationManager::GetUIText(key) + "</b>"; });
        Engine::UIText* description =
            WindowLook::Label(c, "Description", "", 28.0f, {0.0f, -104.0f}, {286.0f, 118.0f});
        LocalizationManager::BindUIText(*description, key + "Desc");
        description->minFontSize = 22.0f;
        CostPill(c, look.mode);
        // This is the mode's own enum value, not the card's position, so reordering the table does
        // not change which game a card starts.
        const int modeIndex = static_cast<int>(look.mode);
        card->Listen(card->onClick, [scene, modeIndex] { scene->StartGame(modeIndex); });
        x += kCardStep;
    }

    Engine::Button* close = WindowLook::MakeButton(body->transform(), "CloseButton", "X", WindowLook::ButtonStyle::Red,
                                                   {0.0f, 0.0f}, {100.0f, 100.0f});
    // Anchored to the body's top right corner, so it keeps its place there when LateUpdate resizes
    // the body.
    close->gameObject().GetComponent<RectTransform>()->Place({1.0f, 1.0f}, {-18.0f, -18.0f}, {100.0f, 100.0f});
    close->Listen(close->onClick, [panel] { panel->ClosePanel(); });
    return panel;
}

// Switching the object off is enough to close: OnDisable does the rest, including hiding the key
// counter.
void ModeSelectionPanel::ClosePanel() {
    if (ZelmoraManager* hub = Hub(); hub && hub->Audio) hub->Audio->PlaySound(SoundType::ButtonUI);
    gameObject().SetActive(false);
}

void ModeSelectionPanel::LateUpdate() {
    auto* root = gameObject().GetComponent<RectTransform>();
    const RectTransform* parent = root ? root->parentRect() : nullptr;
    if (!parent || !body) return;
    const glm::vec2 canvas = parent->size();
    // Nothing is laid out again while the canvas keeps its size, so the frames in between cost
    // only this comparison.
    if (canvas == arrangedFor) return;
    arrangedFor = canvas;
    const Arrangement arrangement = Arrange(canvas);
    body->SetSizeDelta(arrangement.bodySize);
    if (titleBar) {
        // The ribbon keeps its share of the body's width, so it narrows along with a two-row body.
        // Its height is left alone, and the title inside is held 40 units narrower than the
        // ribbon.
        const float width = arrangement.bodySize.x * WindowLook::kTitleBarShare;
        titleBar->SetSizeDelta({width, titleBar->sizeDelta().y});
        Engine::Transform* title = titleBar->transform().Find("Title");
        if (auto* label = title ? title->gameObject().GetComponent<RectTransform>() : nullptr)
            label->SetSizeDelta({width - 40.0f, label->sizeDelta().y});
    }
    for (size_t i = 0; i < cards.size(); ++i) {
        // The size of the card itself is untouched; scaling its transform enlarges the icon, texts
        // and cost pill together with it.
        if (!cards[i]) continue;
        cards[i]->SetAnchoredPosition(arrangement.cards[i]);
        cards[i]->transform().SetLocalScale({arrangement.cardScale, arrangement.cardScale, 1.0f});
    }
}

// Without a top bar there is no counter to refresh, and the panel opens all the same.
void ModeSelectionPanel::OnEnable() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->topBar) return;
    // Keys arrive from rewards that do not touch the bar; the count shown must be today's.
    hub->topBar->UpdateKeys();
    hub->topBar->ShowKeyPanel();
}

void ModeSelectionPanel::OnDisable() {
    // The base class must still do its own work on closing, as this override replaces it. Hiding
    // the counter then undoes the ShowKeyPanel of OnEnable.
    BasePanel::OnDisable();
    if (ZelmoraManager* hub = Hub(); hub && hub->topBar) hub->topBar->HideKeyPanel();
}

}  // namespace Zelmora::Game
