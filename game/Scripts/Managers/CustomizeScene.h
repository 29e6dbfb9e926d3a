// The customise screen, scene ZE_Customize: two tabs (arena backgrounds, food skins) over a live
// preview, the arena floor wearing the previewed background with a few pulsing foods wearing the
// previewed food, one buy button, and a scrolling list of the items of the open tab. Every
// opening starts on Backgrounds.
//
// On a narrow screen the tabs stand under the title and the preview is drawn smaller to the width,
// and on a short wide one the tabs stand in a column beside the preview, its buy button and the
// list (CustomizeLayout), so the screen grows with the interface size down to kMinimumCanvas or
// the layout's side by side minimum.
//
// Paths: "CustomizeCanvas/Screen/Tabs/<Backgrounds|Foods>Button" with the "Focus" marker,
// "CustomizeCanvas/Screen/Panel/Floor", "CustomizeCanvas/Screen/BuyCustomizationButton", and the
// cells under "CustomizeCanvas/Screen/Items/Viewport/Content/SkinCell <i>".
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/RecycledList.h"
#include "game/Scripts/Managers/CustomizationType.h"
#include "game/Scripts/Scenes/ZelmoraScene.h"

#include <glm/vec2.hpp>

#include <array>
#include <vector>

namespace Zelmora::Engine {
class CanvasGroup;
class RecycledListCell;
class RectTransform;
class Scene;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class BuyCustomizationButton;
class FoodItemMenu;

class CustomizeScene : public ZelmoraScene, public Engine::IRecycledListDataSource {
public:
    static constexpr const char* kCanvasName = "CustomizeCanvas";
    static constexpr float kPanelHeight = 330.0f;
    static constexpr glm::vec2 kPanelSize{1500.0f, kPanelHeight};
    // The tab row, designed beside the title with its middle right of the screen's.
    static constexpr glm::vec2 kTabRow{760.0f, 110.0f};
    static constexpr float kTabsRightOfMiddle = 120.0f;
    // The buy button and the list of items, from the screen's middle and its bottom.
    static constexpr glm::vec2 kBuyButton{460.0f, 108.0f};
    static constexpr float kBuyButtonY = -160.0f;
    static constexpr float kListHeight = 300.0f;
    static constexpr float kListBottom = 10.0f;
    // The smallest canvas the screen holds on: the tabs under the title, the preview under them.
    static constexpr glm::vec2 kMinimumCanvas{1280.0f, 1400.0f};
    static constexpr float kAnimationSeconds = 0.35f;
    static constexpr float kFocusSeconds = 0.2f;
    // Canvas units one floor tile spans on the preview, per world unit of the tile.
    static constexpr float kPreviewUnit = 26.0f;

    static inline CustomizeScene* Ref = nullptr;
    static inline Engine::Event<int, int> OnHighlightChanged;
    static inline Engine::Event<CustomizationType> OnCustomizationApplied;
    static inline Engine::Event<int> OnCellRefresh;
    static inline CustomizationType ActiveCustomizationType = CustomizationType::Backgrounds;

    int selectedBackgroundIndex = 0;
    int selectedFoodIndex = 0;
    int highlightedItem = -1;
    int selectedCategory = -1;
    Engine::RectTransform* panelRect = nullptr;
    Engine::CanvasGroup* listGroup = nullptr;
    Engine::CanvasGroup* textGroup = nullptr;
    // The tiles of the preview floor, all wearing the previewed background.
    std::vector<Engine::UIImage*> floorPreview;
    Engine::RectTransform* buttonFocus = nullptr;
    std::array<Engine::UIText*, 2> categoryTexts{};
    std::array<Engine::RectTransform*, 2> categoryTabs{};
    std::vector<FoodItemMenu*> spawnedFoods;
    BuyCustomizationButton* buyCustomizationButton = nullptr;
    Engine::RecycledList* scroller = nullptr;

    static void Build(Engine::Scene& scene);

    void ZelmoraAwake() override;
    void ZelmoraStart() override;
    void ZelmoraDestroy() override;

    void SwitchCategory(int index);
    void HighlightCell(int newIndex);
    void UpdateSkinVisuals(CustomizationType type);
    void AnimateScreen();
    void HandleAlpha();
    // The previewed index of the open tab.
    int PreviewedIndex() const;

    int GetNumberOfCells(Engine::RecycledList& list) override;
    float GetCellViewSize(Engine::RecycledList& list, int dataIndex) override;
    Engine::RecycledListCell* GetCellView(Engine::RecycledList& list, int dataIndex, int cellIndex) override;

private:
    void ShowFloor(int backgroundIndex);
    Engine::Subscription applied;
};

}  // namespace Zelmora::Game
