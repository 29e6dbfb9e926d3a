/*
 * Builds the shop screen and keeps the selected section, the focus marker under the tabs and the
 * list's scroll position in step. Tab clicks and SectionRequested go through NavigateToSection to
 * ActivateSection, which jumps the list; the player's own scrolling comes back the other way
 * through OnValueChanged, and the jumping flag keeps the two directions apart. The list asks this
 * class for its cells and their heights. Those heights come from sectionGrids, which ApplyLayout
 * fills, so a layout must have run before the list measures anything.
 */
#include "game/Scripts/Scenes/ShopScene.h"

#include "engine/scene/GameObject.h"
#include "engine/task/TaskScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecycledListCell.h"
#include "engine/ui/RectTransform.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/CanvasScalerAdjuster.h"
#include "game/Scripts/Cells/BoosterSectionCell.h"
#include "game/Scripts/Cells/CoinSectionCell.h"
#include "game/Scripts/Cells/GemSectionCell.h"
#include "game/Scripts/Cells/OfferSectionCell.h"
#include "game/Scripts/Cells/ZelmoraCellView.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Panels/TopBar.h"
#include "game/Scripts/Scenes/ScreenLook.h"
#include "game/Scripts/Scenes/ShopLook.h"
#include "game/Scripts/UINotificationBadge.h"

#include <algorithm>
#include <chrono>

namespace Zelmora::Game {

namespace {
// Indexed by ShopSectionType, as are the badges below, so both must keep the enum's order. Each
// name serves twice: with "Button" added it names the tab's object, and alone it is the key of the
// tab's caption.
constexpr const char* kSectionNames[kShopSectionCount] = {"Offers", "Boosters", "Coins", "Gems"};
constexpr UINotificationType kSectionBadges[kShopSectionCount] = {UINotificationType::Offers, UINotificationType::Shop_Boosters,
                                                                   UINotificationType::Shop_FreeCoins, UINotificationType::Shop_FreeGems};
constexpr float kTabWidth = ShopLayout::kTabWidth;
}  // namespace

std::string ShopScene::NavigationButtonName(ShopSectionType section) {
    return std::string(kSectionNames[static_cast<int>(section)]) + "Button";
}

// The controller comes before the tabs because their click handlers capture it, and the closing
// layout pass needs the tabs, the list and sectionCards already in place.
void ShopScene::Build(Engine::Scene&) {
    Engine::Canvas* canvas = ScreenLook::MakeCanvas(kCanvasName);
    canvas->gameObject().AddComponent<CanvasScalerAdjuster>();
    Engine::RectTransform* screen = ShopLook::Frame(canvas->transform(), LocalizationManager::GetUIText("Shop"));
    canvas->minimumSize = ShopLayout::kMinimumCanvas;
    canvas->alternativeMinimumSize = ShopLayout::kColumnMinimumCanvas;
    auto* shop = canvas->gameObject().AddComponent<ShopScene>();
    auto* layout = canvas->gameObject().AddComponent<ShopLayout>();
    layout->shop = shop;

    // Placed by ShopLayout once the canvas's size is known.
    Engine::RectTransform* row = Engine::RectTransform::Create("Navigation", &screen->transform());
    shop->navigation = row;
    for (int i = 0; i < kShopSectionCount; ++i) {
        const auto section = static_cast<ShopSectionType>(i);
        Engine::Button* tab = ShopLook::Tab(row->transform(), NavigationButtonName(section),
                                            LocalizationManager::GetUIText(kSectionNames[i]), ShopLayout::TabOffset(i, false),
                                            {kTabWidth, 100.0f});
        // Picks the one-argument overload, which plays the click sound and jumps without a wait.
        // The index is captured by value, since the loop variable is gone by the time of a click.
        tab->Listen(tab->onClick, [shop, i] { shop->NavigateToSection(i); });
        // Each tab carries the badge of what is free in its section today.
        UINotificationBadge::Build(tab->transform(), kSectionBadges[i], {kTabWidth * 0.5f - 10.0f, 38.0f}, 52.0f,
                                   section == ShopSectionType::Offers);
        shop->navigationButtons[static_cast<size_t>(i)] = tab->gameObject().GetComponent<Engine::RectTransform>();
    }
    shop->focusButton = ShopLook::Focus(row->transform(), {kTabWidth - 60.0f, 16.0f});

    shop->scroller = Engine::RecycledList::Create("Sections", &screen->transform());
    // Ordered by section index like the names above. The list's cell count is the size of this
    // vector, so it must match kShopSectionCount, or sectionGrids would be read past its end.
    shop->sectionTemplates = {OfferSectionCell::Build, BoosterSectionCell::Build, CoinSectionCell::Build,
                              GemSectionCell::Build};
    shop->sectionCards = {OfferSectionCell::kOfferSlots, GameConfig::kShopBoosterSlots, GameConfig::kShopCoinSlots,
                          GameConfig::kShopGemSlots};
    // Laid out once now, so the list measures its sections at their heights from the start.
    layout->Apply(canvas->size(), TopBar::kDesignedHeight);
}

// Before the list has cells this only places things and fills sectionGrids; once it has them, the
// list must also be told that its heights changed.
void ShopScene::ApplyLayout(const ShopLayout::Header& header, float listWidth) {
    if (navigation) header.tabs.PlaceOn(*navigation);
    for (int i = 0; i < kShopSectionCount; ++i)
        if (Engine::RectTransform* tab = navigationButtons[static_cast<size_t>(i)])
            tab->SetAnchoredPosition(ShopLayout::TabOffset(i, header.tabsInColumn));
    if (!scroller) return;
    const float inset = ShopLayout::kListInset;
    scroller->gameObject().GetComponent<Engine::RectTransform>()->Stretch({header.listLeft, inset}, {inset, header.listTop});
    for (size_t i = 0; i < sectionGrids.size(); ++i)
        sectionGrids[i] = ShopLayout::ArrangeCards(sectionCards[i], listWidth);
    // The sections' heights changed with their lines: measure them again and show the same one.
    if (scroller->numberOfCells() > 0) {
        // Copied before the reload, and the flag raised around it, so that scroll events raised by
        // the reload cannot replace the player's section with whichever one lies in the middle for
        // a moment.
        const int shown = SelectedSection;
        jumping = true;
        scroller->ReloadData();
        jumping = false;
        ActivateSection(shown);
    }
}

// A request from outside takes the same path as a tab click, sound included.
void ShopScene::ZelmoraAwake() {
    sectionRequested = SectionRequested.Subscribe([this](int section) { NavigateToSection(section); });
}

void ShopScene::ZelmoraStart() {
    if (!scroller) return;
    scroller->SetDataSource(this);
    // The task runs on its own after Forget. It holds its own copy of the index, so the section
    // asked for is still the one shown if SelectedSection changes during the wait.
    NavigateToSection(SelectedSection, false).Forget();
    scrolled = scroller->onScrolled.Subscribe([this](Engine::RecycledList&, float position) { OnValueChanged(position); });
}

void ShopScene::ZelmoraDestroy() {
    // SelectedSection is static and outlives this controller; without the reset the next visit
    // would begin where this one ended. The subscriptions are let go because their handlers
    // capture this.
    SelectedSection = 0;
    scrolled = {};
    sectionRequested = {};
}

void ShopScene::NavigateToSection(int sectionIndex) {
    if (ZelmoraManager* hub = ZelmoraManager::Ref; hub && hub->Audio)
        hub->Audio->PlaySoundNavigation(SoundType::NavigationButton);
    SelectedSection = sectionIndex;
    ActivateSection(sectionIndex);
}

Engine::Task<> ShopScene::NavigateToSection(int sectionIndex, bool immediate) {
    // The controller may be destroyed during the wait, so the token is taken beforehand and
    // checked before a member is touched again.
    const std::weak_ptr<const bool> life = lifeToken();
    if (!immediate) co_await Engine::DelayRealtime(kFirstJumpSeconds);
    if (life.expired()) co_return;
    SelectedSection = sectionIndex;
    ActivateSection(sectionIndex);
}

void ShopScene::ActivateSection(int sectionIndex) {
    // An index out of range lands on the nearest section: with four sections, 7 becomes 3 and -1
    // becomes 0.
    sectionIndex = std::clamp(sectionIndex, 0, kShopSectionCount - 1);
    SwitchFocus(sectionIndex);
    if (!scroller) return;
    // Raised only for the length of the jump, so it covers the scroll events the jump raises from
    // inside the call.
    jumping = true;
    // In the middle of the view where it shows whole, else from its top, its header in view.
    const float height = sectionGrids[static_cast<size_t>(sectionIndex)].height;
    const float at = ShopLayout::SectionAlignment(height, scroller->viewSize());
    scroller->JumpToDataIndex(sectionIndex, at, at, false);
    jumping = false;
}

void ShopScene::SwitchFocus(int sectionIndex) {
    // Checked here as well as in ActivateSection, because OnValueChanged passes on the list's
    // index without clamping it.
    if (sectionIndex < 0 || sectionIndex >= kShopSectionCount || !focusButton) return;
    if (Engine::RectTransform* tab = navigationButtons[static_cast<size_t>(sectionIndex)])
        ShopLook::MoveFocus(*focusButton, *tab);
}

// The section under the middle of the view counts as selected: at position 1000 in a view 800
// long, that is the one at 1400. It moves the marker but does not call ActivateSection, which
// would pull the list away from where the player scrolled it.
void ShopScene::OnValueChanged(float position) {
    if (jumping || !scroller) return;
    const int index = scroller->DataIndexAtPosition(position + scroller->viewSize() * 0.5f);
    SelectedSection = index;
    SwitchFocus(index);
}

int ShopScene::GetNumberOfCells(Engine::RecycledList&) { return static_cast<int>(sectionTemplates.size()); }

float ShopScene::GetCellViewSize(Engine::RecycledList&, int dataIndex) {
    return sectionGrids[static_cast<size_t>(dataIndex)].height;
}

Engine::RecycledListCell* ShopScene::GetCellView(Engine::RecycledList& list, int dataIndex, int) {
    // Each section is its own template, so each has its own identifier.
    ZelmoraCellView* cell = ZelmoraCellView::ForRow(list, "Section" + std::to_string(dataIndex), "SectionCell",
                                                    sectionTemplates[static_cast<size_t>(dataIndex)], dataIndex);
    // Done on each request, so a cell that is reused after the layout changed takes the current
    // grid and not the one it was first given.
    if (auto* rect = cell ? cell->gameObject().GetComponent<Engine::RectTransform>() : nullptr)
        ShopLayout::PlaceCards(*rect, sectionGrids[static_cast<size_t>(dataIndex)]);
    return cell;
}

}  // namespace Zelmora::Game
