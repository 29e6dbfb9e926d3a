// The coin section of the shop: one slot per coin pack of the catalogue's first
// GameConfig::kShopCoinSlots, the free pack first. Its first frame fills every slot.
#pragma once

#include "game/Scripts/Cells/ZelmoraCellView.h"

#include <vector>

namespace Zelmora::Engine {
class RecycledListCell;
class Transform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class CoinPackSlot;

class CoinSectionCell : public ZelmoraCellView {
public:
    std::vector<CoinPackSlot*> coinPackSlots;

    static Engine::RecycledListCell* Build(Engine::Transform* parent);

    void Start() override;
    void SetData() override;
};

}  // namespace Zelmora::Game
