/*
 * Builds the ranking screen and runs its tabs. Build wires the parts to the controller and to the
 * layout, which places them; ZelmoraStart then connects the list and opens tab 0. A later tab
 * choice fades the list out, loads the board, copies its scores into rows, reloads the list and
 * fades it in, while the player's own entry loads separately. Both loads compare their index with
 * selectedCategory after waiting, so that field must be set before either starts.
 */
#include "game/Scripts/Scenes/RankScene.h"

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITweens.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/GameServicesManager.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/NetworkManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Animations/ZeRotate.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/CanvasScalerAdjuster.h"
#include "game/Scripts/Cells/RankZelmoraCell.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Scenes/RankLayout.h"
#include "game/Scripts/Scenes/ScreenLook.h"

#include <cmath>

namespace Zelmora::Game {

using Engine::Color;
using Engine::RectTransform;

namespace {
constexpr glm::vec2 kListSize = RankLayout::kListSize;
constexpr glm::vec2 kTabSize = RankLayout::kTabSize;
// Width taken from a tab's caption for the icon. The caption loses 80 units and its centre moves
// 40 to the right, so with a centred pivot its right edge stays where it was and only the left
// edge gives way.
constexpr float kTabIconRoom = 80.0f;
constexpr int kSpinnerDots = 8;

ZelmoraManager* Hub() { return ZelmoraManager::Ref; }
// Null when there is no hub, so callers test the result before they use it.
GameServicesManager* Services() { return Hub() ? Hub()->GameServices : nullptr; }

// A plain cast without a range check: tab indexes and enum values must stay in step, or a tab
// would load another board than its caption says.
LeaderboardType Board(int index) { return static_cast<LeaderboardType>(index); }

// A ring of dots fading round, turned by ZeRotate: the list is on its way.
Engine::GameObject* Spinner(Engine::Transform& parent) {
    RectTransform* root = RectTransform::Create("Loading", &parent);
    root->Place({0.5f, 0.5f}, {}, {150.0f, 150.0f});
    for (int i = 0; i < kSpinnerDots; ++i) {
        // Sine gives x and cosine gives y, so dot 0 sits at the top and the rest follow clockwise:
        // dot 2 has an angle of a quarter turn and lands at (56, 0), on the right.
        const float angle = static_cast<float>(i) * 6.2831853f / kSpinnerDots;
        RectTransform* dot = RectTransform::Create("Dot", &root->transform());
        dot->Place({0.5f, 0.5f}, {std::sin(angle) * 56.0f, std::cos(angle) * 56.0f}, {28.0f, 28.0f});
        auto* image = dot->gameObject().AddComponent<Engine::UIImage>();
        image->SetSprite(Engine::UISprites::kCircle);
        image->color = Color::White();
        // The fade stops short of nothing: dot 0 has alpha 1, dot 4 has 1 - 0.5 * 0.85 = 0.575 and
        // dot 7 about 0.26, so the whole ring stays visible.
        image->color.a = 1.0f - static_cast<float>(i) / kSpinnerDots * 0.85f;
        image->raycastTarget = false;
    }
    root->gameObject().AddComponent<ZeRotate>();
    return &root->gameObject();
}
}  // namespace

void RankScene::Build(Engine::Scene&) {
    Engine::Canvas* canvas = ScreenLook::MakeCanvas(kCanvasName);
    canvas->gameObject().AddComponent<CanvasScalerAdjuster>();
    canvas->minimumSize = kMinimumCanvas;
    // This must sit on the canvas object itself, because ScreenLayout looks for the Canvas on its
    // own object and does nothing without one.
    auto* layout = canvas->gameObject().AddComponent<RankLayout>();
    ScreenLook::Backdrop(canvas->transform());
    RectTransform* screen = RectTransform::Create("Screen", &canvas->transform());
    screen->Stretch();
    auto* scene = screen->gameObject().AddComponent<RankScene>();
    Engine::Transform& s = screen->transform();

    // The three tabs in LeaderboardType order, each with its board's icon. Where the parts go is
    // the layout's.
    const char* tabKeys[kTabs] = {"Level", "Kills", "FoodCollected"};
    const char* tabNames[kTabs] = {"LevelTab", "KillsTab", "FoodTab"};
    for (int i = 0; i < kTabs; ++i) {
        // The empty position is only a start; the layout sets the real one once it runs.
        Engine::Button* tab = WindowLook::MakeButton(s, tabNames[i], "", WindowLook::ButtonStyle::Blue, {}, kTabSize);
        WindowLook::Picture(tab->transform(), "Icon", {-kTabSize.x * 0.5f + 50.0f, 4.0f}, {62.0f, 62.0f})
            ->SetSprite(ArtNames::LeaderboardIcon(Board(i)));
        // The caption and its shadow move right of the icon.
        for (const char* part : {"Label", "LabelShadow"}) {
            // The parts are found by the names the button gives its children; one that is not
            // there is skipped.
            Engine::Transform* t = tab->transform().Find(part);
            auto* rect = t ? t->gameObject().GetComponent<RectTransform>() : nullptr;
            if (!rect) continue;
            rect->SetSizeDelta(rect->sizeDelta() - glm::vec2(kTabIconRoom, 0.0f));
            rect->SetAnchoredPosition(rect->anchoredPosition() + glm::vec2(kTabIconRoom * 0.5f, 0.0f));
        }
        Engine::UIText* caption = WindowLook::Caption(*tab);
        caption->minFontSize = 22.0f;
        caption->wordWrapping = false;
        LocalizationManager::BindBoldUIText(*caption, tabKeys[i]);
        scene->categoryTexts[static_cast<size_t>(i)] = caption;
        layout->tabs[static_cast<size_t>(i)] = tab->gameObject().GetComponent<RectTransform>();
        // The index is captured by value, since the loop variable is gone by the time a tap
        // arrives.
        tab->Listen(tab->onClick, [scene, i] { scene->SwitchCategory(i); });
    }
    RectTransform* focus = RectTransform::Create("Focus", &s);
    focus->Place({0.5f, 0.5f}, {}, RankLayout::kMarkerSize);
    auto* bar = focus->gameObject().AddComponent<Engine::UIImage>();
    bar->SetSliced(Engine::UISprites::kRoundedPanel, Engine::UISprites::kRoundedPanelBorder, 0.2f);
    bar->color = Color::Hex(0xFFC83A);
    bar->raycastTarget = false;
    scene->focusTransform = &focus->transform();
    layout->marker = focus;

    // The list in its recess; its group fades it between tabs.
    RectTransform* well = WindowLook::Well(s, "ListWell", {}, kListSize + glm::vec2(2.0f * RankLayout::kWellMargin));
    well->gameObject().GetComponent<Engine::UIImage>()->color = WindowLook::kOutlineColor;
    RectTransform* board = RectTransform::Create("Board", &s);
    board->Place({0.5f, 0.5f}, {}, kListSize);
    // The group is on the board and not on the well, so the recess stays in view while the rows
    // fade.
    scene->scrollerCg = board->gameObject().AddComponent<Engine::CanvasGroup>();
    scene->scroller = Engine::RecycledList::Create("List", &board->transform());
    // Stretched inside the board, so the list follows whatever height the layout gives the board.
    scene->scroller->gameObject().GetComponent<RectTransform>()->Stretch();
    scene->scroller->spacing = 10.0f;
    scene->listWidth = kListSize.x;
    // The spinner hangs from the screen and not from the board, otherwise the faded group would
    // hide it just when it is needed.
    scene->loadingObject = Spinner(s);
    scene->loadingObject->SetActive(false);
    layout->well = well;
    layout->list = board;
    layout->spinner = scene->loadingObject->GetComponent<RectTransform>();

    // The player's own place, or the row that stands for it before their first score.
    scene->playerRow = RankZelmoraCell::Build(&s, kListSize.x, "PlayerRow");
    // This row and the no-score row both start hidden, as which one applies is known only after
    // the player's entry has loaded. ShowPlayerEntry then shows exactly one of them.
    scene->playerRow->gameObject().SetActive(false);
    RectTransform* noScore = WindowLook::Well(s, "NoScoreRow", {}, {kListSize.x, RankZelmoraCell::kHeight});
    auto* noScoreFace = noScore->gameObject().GetComponent<Engine::UIImage>();
    // The row works as a button, so its image has to receive taps.
    noScoreFace->raycastTarget = true;
    auto* noScoreButton = noScore->gameObject().AddComponent<Engine::Button>();
    noScoreButton->SetTargetGraphic(noScoreFace);
    noScoreButton->pressedScale = 0.98f;
    noScoreButton->Listen(noScoreButton->onClick, [scene] { scene->NoScoreModal(); });
    WindowLook::Picture(noScore->transform(), "Icon", {-kListSize.x * 0.5f + 80.0f, 0.0f}, {80.0f, 80.0f})
        ->SetSprite(ArtNames::LeaderboardIcon(LeaderboardType::LevelRanked));
    Engine::UIText* noScoreText = WindowLook::Label(noScore->transform(), "Text", "", 38.0f, {40.0f, 0.0f},
                                                   {kListSize.x - 260.0f, 90.0f}, WindowLook::kSoftTextColor);
    noScoreText->autoSize = true;
    noScoreText->minFontSize = 22.0f;
    // Bound through a function because the line joins two texts, which a single key could not
    // give.
    LocalizationManager::BindText(*noScoreText, [] {
        return "<b>" + LocalizationManager::GetUIText("NoScoreTitle") + "</b>  " + LocalizationManager::GetUIText("NoScoreDesc");
    });
    scene->noScoreRow = &noScore->gameObject();
    scene->noScoreRow->SetActive(false);
    // The layout reads selectedCategory from here to keep the marker under the chosen tab when the
    // screen changes size; before the first choice it clamps -1 to tab 0.
    layout->scene = scene;
    layout->player = scene->playerRow->gameObject().GetComponent<RectTransform>();
    layout->noScore = noScore;

    // The countdown to the boards' daily refresh, beside the way back.
    RectTransform* refresh = WindowLook::Well(s, "Refresh", {0.0f, 0.0f}, {560.0f, 84.0f});
    // Anchored by its bottom-right corner, 40 units in from the side and 47 up, so it keeps to
    // that corner at any canvas size.
    refresh->Place({1.0f, 0.0f}, {-40.0f, 47.0f}, {560.0f, 84.0f}, {1.0f, 0.0f});
    scene->refreshText = WindowLook::Label(refresh->transform(), "Text", "", 36.0f, {0.0f, 0.0f}, {520.0f, 70.0f});
    scene->refreshText->autoSize = true;
    scene->refreshText->minFontSize = 22.0f;

    ScreenLook::BackButton(s);
}

void RankScene::ZelmoraAwake() {
    Ref = this;
    // The handlers capture this, so their subscriptions are kept in members and cancelled in
    // ZelmoraDestroy.
    dailyTimer = NetworkManager::DailyTimerUpdated.Subscribe([this](TimeSpan left) { UpdateDailyTimer(left); });
    // The countdown's words follow a language chosen from the top bar's settings at once.
    languageChanged = LocalizationManager::LanguageChanged.Subscribe([this] {
        // The prefix is read again before the redraw, since UpdateDailyTimer uses the stored
        // string.
        refreshString = LocalizationManager::GetUIText("RefreshIn");
        if (const ZelmoraManager* hub = Hub(); hub && hub->Network) UpdateDailyTimer(hub->Network->GetDailyTimeLeft());
    });
}

// The data source is set before the first switch because that switch ends in a list reload. The
// switch also sets selectedCategory, without which LoadPlayerPanel would drop its own answer.
void RankScene::ZelmoraStart() {
    if (scroller) scroller->SetDataSource(this);
    SwitchCategory(0);
    LoadPlayerPanel(0).Forget();
    refreshString = LocalizationManager::GetUIText("RefreshIn");
    if (const ZelmoraManager* hub = Hub(); hub && hub->Network) UpdateDailyTimer(hub->Network->GetDailyTimeLeft());
}

// The fade goes first, as its completion would call back into this object. Ref is cleared only if
// it still points here, so a newer screen that has already registered itself is left in place.
void RankScene::ZelmoraDestroy() {
    fadeTween.Kill();
    dailyTimer.Cancel();
    languageChanged.Cancel();
    if (Ref == this) Ref = nullptr;
}

// Ignores an index out of range and a tap on the tab already chosen, so neither restarts a load. A
// selectedCategory of -1 marks the opening call, which plays no sound.
void RankScene::SwitchCategory(int index) {
    if (index < 0 || index >= kTabs || index == selectedCategory) return;
    ZelmoraManager* hub = Hub();
    if (selectedCategory >= 0) {
        if (hub) categoryTexts[static_cast<size_t>(selectedCategory)]->color = hub->gameConfig.navigationHighlight;
        if (hub && hub->Audio) hub->Audio->PlaySoundNavigation(SoundType::NavigationButton);
    } else if (hub) {
        // Paints all the captions first; the chosen one turns white below, so that order matters.
        for (Engine::UIText* text : categoryTexts) text->color = hub->gameConfig.navigationHighlight;
    }
    // Set before any load starts, because each load takes a different value after its wait as a
    // sign that the player has moved on.
    selectedCategory = index;
    categoryTexts[static_cast<size_t>(index)]->color = Color::White();
    // The marker slides under the chosen tab's button, keeping its own height.
    auto* marker = focusTransform ? focusTransform->gameObject().GetComponent<RectTransform>() : nullptr;
    // The caption is a child of its tab's button, so the parent gives the x the marker needs.
    const Engine::Transform* button = categoryTexts[static_cast<size_t>(index)]->transform().GetParent();
    const auto* buttonRect = button ? button->gameObject().GetComponent<RectTransform>() : nullptr;
    if (marker && buttonRect) marker->SetAnchoredPosition({buttonRect->anchoredPosition().x, marker->anchoredPosition().y});

    // On opening there is no earlier list to fade out, so the board loads at once. The flag is
    // spent here and later switches take the fade.
    if (initCategory) {
        // The start asks for the player's first entry itself.
        initCategory = false;
        ShowLeaderboard(index).Forget();
        return;
    }
    // Drops a fade still running, so that its completion does not load a tab the player has left.
    // With Kills and then Food tapped within 0.25 seconds, only Food's fade goes on to load a
    // list.
    fadeTween.Kill();
    fadeTween = Engine::UITweens::Fade(*scrollerCg, 0.0f, kFadeSeconds)
                    .SetEase(Engine::Ease::InSine)
                    .SetTarget(gameObject())
                    .OnComplete([this, index] { ShowLeaderboard(index).Forget(); });
    // Does not wait for the fade: the pinned row lies outside the fading group and changes as soon
    // as its answer comes.
    LoadPlayerPanel(index).Forget();
}

Engine::Task<> RankScene::ShowLeaderboard(int index) {
    // Taken before the wait, because the screen may be destroyed during it; afterwards the handle
    // is tested before any member is touched.
    const Engine::Handle<RankScene> self = Engine::HandleOf(this);
    selectedLeaderboard = Board(index);
    loadingObject->SetActive(true);
    GameServicesManager* services = Services();
    if (!services) co_return;
    co_await services->ShowLeaderboard(Board(index), services->GetReloadFlag(Board(index)));
    // The player may have left the screen, or picked another tab whose own load shows its list.
    if (!self || selectedCategory != index) co_return;
    // True after a completed fade-out. A list that is still visible, as on opening, is refilled
    // without a fade.
    if (scrollerCg->alpha <= 0.0f) {
        fadeTween.Kill();
        fadeTween = Engine::UITweens::Fade(*scrollerCg, 1.0f, kFadeSeconds).SetEase(Engine::Ease::InSine).SetTarget(gameObject());
    }
    // Reached only by a load for the tab still chosen; an outdated one returns earlier and leaves
    // the spinner on for the load that replaced it.
    loadingObject->SetActive(false);
    // Copied before the reload, since the list asks for its count and cells from rows.
    rows = services->SelectedScores();
    scroller->ReloadData();
}

// The result is true on every path, even when the answer was dropped, so it tells a caller that
// the wait is over and not that a row was shown.
Engine::Task<bool> RankScene::LoadPlayerPanel(int index) {
    const Engine::Handle<RankScene> self = Engine::HandleOf(this);
    GameServicesManager* services = Services();
    if (!services) co_return true;
    co_await services->LoadPlayerScoreAndRank(Board(index));
    // The handle comes first in the test, so selectedCategory is not read from a destroyed screen.
    if (self && selectedCategory == index) ShowPlayerEntry(index);
    co_return true;
}

void RankScene::ShowPlayerEntry(int index) {
    const GameServicesManager* services = Services();
    if (!services || !playerRow || !noScoreRow) return;
    const std::optional<Engine::LeaderboardScore>& own = Board(index) == LeaderboardType::KillsRanked ? services->PlayerKillsScore()
                                                         : Board(index) == LeaderboardType::FoodRanked ? services->PlayerFoodScore()
                                                                                                        : services->PlayerLevelScore();
    // The two rows share one place in the layout, so their visibility is always set as opposites.
    playerRow->gameObject().SetActive(own.has_value());
    noScoreRow->SetActive(!own.has_value());
    // The last argument is passed only for this pinned row; the rows of the list leave it out.
    if (own) playerRow->SetRankData(*own, Board(index), true);
}

// With a modal already open the tap does nothing at all, not even a sound, so windows do not pile
// up.
void RankScene::NoScoreModal() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Content || hub->Content->IsModalOpened) return;
    if (hub->Audio) hub->Audio->PlaySound(SoundType::ButtonUI);
    hub->Content->ShowNoScoreModal();
}

void RankScene::UpdateDailyTimer(TimeSpan timeLeft) {
    if (refreshText) refreshText->SetText(refreshString + " " + Helper::FormatRemainingTime(timeLeft));
}

// Zero until the first load has copied its page, so the list starts out empty.
int RankScene::GetNumberOfCells(Engine::RecycledList&) { return static_cast<int>(rows.size()); }

float RankScene::GetCellViewSize(Engine::RecycledList&, int) { return RankZelmoraCell::kHeight; }

// An index outside rows gives null instead of a cell. The cast relies on the builder passed here:
// cells kept under "RankCell" must be RankZelmoraCell.
Engine::RecycledListCell* RankScene::GetCellView(Engine::RecycledList& list, int dataIndex, int) {
    if (dataIndex < 0 || static_cast<size_t>(dataIndex) >= rows.size()) return nullptr;
    // A local copy lets the builder capture a plain number instead of this.
    const float width = listWidth;
    auto* cell = static_cast<RankZelmoraCell*>(ZelmoraCellView::ForRow(
        list, "RankCell", "RankCell", [width](Engine::Transform* parent) { return RankZelmoraCell::Build(parent, width); }, dataIndex));
    // Filled on every request, because a recycled cell may still show the row it held before.
    if (cell) cell->SetRankData(rows[static_cast<size_t>(dataIndex)]);
    return cell;
}

}  // namespace Zelmora::Game
