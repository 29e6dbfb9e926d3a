// One gem pack of the shop, by slot. Slot 0 is the free pack (`productType` Free, a rewarded ad
// once a day); the others are store products. Read by the shop's gem section and the store.
#pragma once

#include "framework/Scripts/Vocabulary/Enums.h"

namespace Zelmora::Game {

struct GemPackConfig {
    int amount = 0;  // gems paid out
    ProductType productType = ProductType::Free;
};

}  // namespace Zelmora::Game
