// The skins screen, scene ZE_Skins: a demo worm bobbing in the middle wearing the skin being
// looked at, with its name and rarity, one buy button under it, and along the bottom a scrolling
// list with a cell per worm skin. Tapping a cell previews that skin and points the button at it.
// The screen opens scrolled to the skin in use. On a short wide screen the stage stands beside the
// header and the buy button under the title (SkinsLayout).
//
// Paths: "SkinsCanvas/Screen/BackButton", "SkinsCanvas/Screen/Stage/WormMenu",
// "SkinsCanvas/Screen/Stage/Name", "SkinsCanvas/Screen/BuySkinButton" (its text at "Label"), and
// the cells under "SkinsCanvas/Screen/Skins/Viewport/Content/SkinCell <i>".
#pragma once

#include "engine/core/Event.h"
#include "engine/task/Task.h"
#include "engine/ui/RecycledList.h"
#include "game/Scripts/Scenes/ZelmoraScene.h"

#include <glm/vec2.hpp>

namespace Zelmora::Engine {
class CanvasGroup;
class RecycledListCell;
class Scene;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class BuySkinButton;
class SkinZelmoraCell;
class WormMenu;

class SkinsScene : public ZelmoraScene, public Engine::IRecycledListDataSource {
public:
    static constexpr const char* kCanvasName = "SkinsCanvas";
    static constexpr float kFadeSeconds = 0.35f;
    static inline SkinsScene* Ref = nullptr;
    // The previewed cell changed: old index, new index.
    static inline Engine::Event<int, int> OnHighlightChanged;

    int highlightedItem = -1;
    Engine::RecycledList* scroller = nullptr;
    SkinZelmoraCell* activeCellView = nullptr;
    WormMenu* wormMenu = nullptr;
    BuySkinButton* buySkinButton = nullptr;
    Engine::CanvasGroup* contentGroup = nullptr;
    // The previewed skin's name and rarity over the demo worm.
    Engine::UIText* previewName = nullptr;
    Engine::UIText* previewRarity = nullptr;
    Engine::UIImage* previewPlate = nullptr;

    static void Build(Engine::Scene& scene);

    void ZelmoraAwake() override;
    void ZelmoraStart() override;
    void ZelmoraDestroy() override;

    void PreviewSkin(int skinID);
    void HighlightCell(int newIndex);
    // Redraws the cells on screen (after a purchase or a selection).
    void RefreshData();
    Engine::Task<> SetData();
    bool IsScrollerReady() const;

    int GetNumberOfCells(Engine::RecycledList& list) override;
    float GetCellViewSize(Engine::RecycledList& list, int dataIndex) override;
    Engine::RecycledListCell* GetCellView(Engine::RecycledList& list, int dataIndex, int cellIndex) override;
};

}  // namespace Zelmora::Game
