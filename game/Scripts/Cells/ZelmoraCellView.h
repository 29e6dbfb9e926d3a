// The base of the game's list cells (achievements, shop sections, skins, foods, ranks). A cell is
// handed its row by the list and fills itself in SetData; when the list refreshes a cell already on
// screen it redraws through OnRefreshCell. JumpAnimation is the little hop a cell gives when the
// player picks it or when it wants attention. Derived cells override SetData and OnRefreshCell.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/RecycledListCell.h"

#include <functional>
#include <string>

namespace Zelmora::Engine {
class RecycledList;
class Transform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class ZelmoraCellView : public Engine::RecycledListCell {
public:
    static constexpr float kJumpScale = 1.05f;
    static constexpr float kJumpSeconds = 0.1f;

    // The data index, or another small number the cell keeps.
    int index = 0;
    // The hop's way up; the way down follows it.
    Engine::Tween jumpTween;

    // The cell for a row of a list: a waiting one of this identifier (cells of one look share
    // one) or a new one from build, named "<name> <dataIndex>" (the path flows tap) and told its
    // index.
    static ZelmoraCellView* ForRow(Engine::RecycledList& list, const std::string& identifier, const std::string& name,
                                   const std::function<Engine::RecycledListCell*(Engine::Transform*)>& build,
                                   int dataIndex);

    virtual void SetData() {}
    void RefreshCellView() override;
    virtual void OnRefreshCell() {}
    void SetIndex(int value) { index = value; }
    void JumpAnimation();

    void OnDestroy() override;

private:
    Engine::Tween landing;
};

}  // namespace Zelmora::Game
