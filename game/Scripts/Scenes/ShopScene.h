// The shop, scene ZE_Shop: one scrolling list of four tall section cells (the daily offers,
// boosters, coin packs, gem packs) under a row of four navigation buttons, with a focus marker
// under the button of the section in view. The top bar's buy-more buttons choose the section to
// open on through SelectedSection, or, when the shop is already open, ask for it through
// SectionRequested. The back button returns to the menu.
//
// Paths: "ShopCanvas/Screen/BackButton", "ShopCanvas/Screen/Navigation/<Section>Button" (Offers,
// Boosters, Coins, Gems) with its "Focus" marker, and the sections at
// "ShopCanvas/Screen/Sections/Viewport/Content/SectionCell <i>".
#pragma once

#include "engine/core/Event.h"
#include "engine/task/Task.h"
#include "engine/ui/RecycledList.h"
#include "framework/Scripts/Vocabulary/ShopSectionType.h"
#include "game/Scripts/Scenes/ShopLayout.h"
#include "game/Scripts/Scenes/ZelmoraScene.h"


#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Zelmora::Engine {
class RectTransform;
class RecycledListCell;
class Scene;
class Transform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class ShopScene : public ZelmoraScene, public Engine::IRecycledListDataSource {
public:
    static constexpr const char* kCanvasName = "ShopCanvas";
    // The wait before the first jump, so the list has laid itself out.
    static constexpr float kFirstJumpSeconds = 0.015f;

    // The section to show; set by the top bar before it opens the shop, followed while scrolling,
    // back to Offers when the shop closes.
    static inline int SelectedSection = 0;
    // Raised by the top bar when the shop is already open.
    static inline Engine::Event<int> SectionRequested;

    // A section cell's builder: makes the cell under the list's content.
    using SectionTemplate = std::function<Engine::RecycledListCell*(Engine::Transform* parent)>;

    Engine::RecycledList* scroller = nullptr;
    Engine::RectTransform* navigation = nullptr;
    Engine::RectTransform* focusButton = nullptr;
    std::array<Engine::RectTransform*, kShopSectionCount> navigationButtons{};
    std::vector<SectionTemplate> sectionTemplates;
    // How many cards each section holds, and where they stand on the screen laid out last.
    std::array<int, kShopSectionCount> sectionCards{};
    std::array<ShopLayout::Grid, kShopSectionCount> sectionGrids{};

    static void Build(Engine::Scene& scene);
    // The navigation button of a section ("OffersButton").
    static std::string NavigationButtonName(ShopSectionType section);

    void ZelmoraAwake() override;
    void ZelmoraStart() override;
    void ZelmoraDestroy() override;

    // Places the tabs and the list under this header, and the sections' cards across a list this
    // wide (ShopLayout calls it whenever the canvas or the bar changes).
    void ApplyLayout(const ShopLayout::Header& header, float listWidth);

    void NavigateToSection(int sectionIndex);
    Engine::Task<> NavigateToSection(int sectionIndex, bool immediate);
    void ActivateSection(int sectionIndex);
    void SwitchFocus(int sectionIndex);
    void OnValueChanged(float position);

    int GetNumberOfCells(Engine::RecycledList& list) override;
    float GetCellViewSize(Engine::RecycledList& list, int dataIndex) override;
    Engine::RecycledListCell* GetCellView(Engine::RecycledList& list, int dataIndex, int cellIndex) override;

private:
    Engine::Subscription sectionRequested;
    Engine::Subscription scrolled;
    // Our own jumps move the list too; they must not be read back as the player scrolling.
    bool jumping = false;
};

}  // namespace Zelmora::Game
