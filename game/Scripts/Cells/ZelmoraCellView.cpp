#include "game/Scripts/Cells/ZelmoraCellView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RecycledList.h"

#include "engine/tween/Ease.h"

namespace Zelmora::Game {

ZelmoraCellView* ZelmoraCellView::ForRow(Engine::RecycledList& list, const std::string& identifier, const std::string& name,
                                         const std::function<Engine::RecycledListCell*(Engine::Transform*)>& build,
                                         int dataIndex) {
    auto* cell = dynamic_cast<ZelmoraCellView*>(list.GetCellView(identifier, build));
    if (!cell) return nullptr;
    cell->gameObject().name = name + " " + std::to_string(dataIndex);
    cell->SetIndex(dataIndex);
    return cell;
}

void ZelmoraCellView::RefreshCellView() {
    Engine::RecycledListCell::RefreshCellView();
    OnRefreshCell();
}

void ZelmoraCellView::JumpAnimation() {
    // A second hop before the first has landed starts over from where the cell is, rather than
    // leaving the old landing to pull against the new rise.
    jumpTween.Kill();
    landing.Kill();
    jumpTween = Engine::Tween::Scale(transform(), kJumpScale, kJumpSeconds)
                    .SetEase(Engine::Ease::InSine)
                    .OnComplete([this] {
                        landing = Engine::Tween::Scale(transform(), 1.0f, kJumpSeconds).SetEase(Engine::Ease::InSine);
                    });
}

void ZelmoraCellView::OnDestroy() {
    jumpTween.Kill();
    landing.Kill();
}

}  // namespace Zelmora::Game
