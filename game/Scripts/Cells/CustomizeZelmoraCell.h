// One item of the customise screen's list: the preview picture of arena floor i and, in the food
// tab, food i over it. A lock with the price covers what is not owned; the frame is white on the
// item being looked at and black otherwise; a small tick marks the one in use. A tap previews it.
//
// Paths: "CustomizeCanvas/Screen/Items/Viewport/Content/SkinCell <i>" with "Locked" and "InUse".
#pragma once

#include "engine/core/Event.h"
#include "game/Scripts/Cells/ZelmoraCellView.h"

namespace Zelmora::Engine {
class GameObject;
class RecycledListCell;
class Transform;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class CustomizeZelmoraCell : public ZelmoraCellView {
public:
    static constexpr float kWidth = 230.0f;

    Engine::UIImage* backgroundImage = nullptr;
    Engine::UIImage* foodImage = nullptr;
    Engine::UIImage* frameImage = nullptr;
    Engine::GameObject* lockedLayer = nullptr;
    Engine::UIText* priceText = nullptr;
    Engine::GameObject* inUseMark = nullptr;

    static Engine::RecycledListCell* Build(Engine::Transform* parent);

    void OnEnable() override;
    void OnDisable() override;

    void SetData() override;
    void SetHighlight(bool active);
    void HandleHighlight(int oldIndex, int newIndex);
    void OnRefreshCell(int refreshIndex);
    void OnRefreshCell() override { SetData(); }
    void SelectSkinPreview();

private:
    Engine::Subscription highlightChanged;
    Engine::Subscription cellRefresh;
};

}  // namespace Zelmora::Game
