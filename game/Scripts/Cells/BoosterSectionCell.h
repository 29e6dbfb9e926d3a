// The booster section of the shop: slot 0 the free random booster, slots 1 to 5 the five boosters
// in their order, each at its catalogue price. Its first frame fills every slot.
#pragma once

#include "game/Scripts/Cells/ZelmoraCellView.h"

#include <vector>

namespace Zelmora::Engine {
class RecycledListCell;
class Transform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class BoosterSlot;

class BoosterSectionCell : public ZelmoraCellView {
public:
    std::vector<BoosterSlot*> boosterSlots;

    static Engine::RecycledListCell* Build(Engine::Transform* parent);

    void Start() override;
    void SetData() override;
};

}  // namespace Zelmora::Game
