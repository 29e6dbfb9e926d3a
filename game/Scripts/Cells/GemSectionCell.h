// The gem section of the shop: one slot per gem pack of the catalogue's first
// GameConfig::kShopGemSlots, the free pack first. Its first frame fills every slot.
#pragma once

#include "game/Scripts/Cells/ZelmoraCellView.h"

#include <vector>

namespace Zelmora::Engine {
class RecycledListCell;
class Transform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class GemPackSlot;

class GemSectionCell : public ZelmoraCellView {
public:
    std::vector<GemPackSlot*> gemPackSlots;

    static Engine::RecycledListCell* Build(Engine::Transform* parent);

    void Start() override;
    void SetData() override;
};

}  // namespace Zelmora::Game
