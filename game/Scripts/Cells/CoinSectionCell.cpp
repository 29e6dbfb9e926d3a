/*
 * Builds the shop's row of coin packs and keeps the slots in catalogue order, so that SetData can
 * fill each by its position.
 */
#include "game/Scripts/Cells/CoinSectionCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Cells/Panels/CoinPackSlot.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Rules/ShopRules.h"
#include "game/Scripts/Scenes/ShopLook.h"

namespace Zelmora::Game {

Engine::RecycledListCell* CoinSectionCell::Build(Engine::Transform* parent) {
    Engine::RectTransform* root =
        ShopLook::Section(*parent, LocalizationManager::GetUIText("Coins"), Engine::Color::Hex(0xFFB300));
    auto* cell = root->gameObject().AddComponent<CoinSectionCell>();
    Engine::Transform& row = *root->transform().Find("Row");
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    const int slots = GameConfig::kShopCoinSlots;
    for (int i = 0; i < slots; ++i) {
        // Whether a slot is free is settled here and handed to its builder; SetData passes only
        // the index. Without a hub or saved data each slot is built as not free, so the data
        // should be loaded before the shop is built.
        const bool free = hub && hub->Data && ShopRules(*hub->Data, hub->gameConfig).IsFreeCoinPack(i);
        cell->coinPackSlots.push_back(CoinPackSlot::Build(row, i, free, ShopLook::SlotX(i, slots)));
    }
    return cell;
}

void CoinSectionCell::Start() { SetData(); }

void CoinSectionCell::SetData() {
    for (size_t i = 0; i < coinPackSlots.size(); ++i)
        if (coinPackSlots[i]) coinPackSlots[i]->SetData(static_cast<int>(i));
}

}  // namespace Zelmora::Game
