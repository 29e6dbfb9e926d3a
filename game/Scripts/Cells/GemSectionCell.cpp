/*
 * Builds the shop's gem row and fills it: Build makes the slots under the section's "Row" child,
 * and SetData, first run from Start, hands each slot its position as the catalogue index.
 */
#include "game/Scripts/Cells/GemSectionCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Cells/Panels/GemPackSlot.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Scenes/ShopLook.h"

namespace Zelmora::Game {

Engine::RecycledListCell* GemSectionCell::Build(Engine::Transform* parent) {
    Engine::RectTransform* root =
        ShopLook::Section(*parent, LocalizationManager::GetUIText("Gems"), Engine::Color::Hex(0x38A8FF));
    auto* cell = root->gameObject().AddComponent<GemSectionCell>();
    Engine::Transform& row = *root->transform().Find("Row");
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    const int slots = GameConfig::kShopGemSlots;
    for (int i = 0; i < slots; ++i) {
        // The size is checked before the pack is read, so a missing hub or a catalogue shorter
        // than the row gives a slot built as not free instead of a read past the end.
        const bool free = hub && i < static_cast<int>(hub->gameConfig.gemPacks.size()) &&
                          hub->gameConfig.gemPacks[static_cast<size_t>(i)].productType == ProductType::Free;
        cell->gemPackSlots.push_back(GemPackSlot::Build(row, i, free, ShopLook::SlotX(i, slots)));
    }
    return cell;
}

void GemSectionCell::Start() { SetData(); }

void GemSectionCell::SetData() {
    for (size_t i = 0; i < gemPackSlots.size(); ++i)
        if (gemPackSlots[i]) gemPackSlots[i]->SetData(static_cast<int>(i));
}

}  // namespace Zelmora::Game
