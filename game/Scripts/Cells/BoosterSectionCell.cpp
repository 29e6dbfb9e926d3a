/*
 * Builds the shop's row of booster slots and keeps them in order, so that a slot's place in the
 * vector is the index SetData fills it with.
 */
#include "game/Scripts/Cells/BoosterSectionCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/Scripts/LocalizationManager.h"
#include "game/Scripts/Cells/Panels/BoosterSlot.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Scenes/ShopLook.h"

namespace Zelmora::Game {

Engine::RecycledListCell* BoosterSectionCell::Build(Engine::Transform* parent) {
    Engine::RectTransform* root =
        ShopLook::Section(*parent, LocalizationManager::GetUIText("Boosters"), Engine::Color::Hex(0xA66BFF));
    auto* cell = root->gameObject().AddComponent<BoosterSectionCell>();
    // The result of Find is dereferenced at once, so the section must have a child named Row.
    Engine::Transform& row = *root->transform().Find("Row");
    const int slots = GameConfig::kShopBoosterSlots;
    for (int i = 0; i < slots; ++i) {
        // Slot 0 is outside the enum's order, so the others shift down by one: slot 1 takes value
        // 0 and slot 3 value 2.
        const BoosterType type = i == 0 ? BoosterType::Random : static_cast<BoosterType>(i - 1);
        cell->boosterSlots.push_back(BoosterSlot::Build(row, i, type, ShopLook::SlotX(i, slots)));
    }
    return cell;
}

void BoosterSectionCell::Start() { SetData(); }

void BoosterSectionCell::SetData() {
    for (size_t i = 0; i < boosterSlots.size(); ++i)
        if (boosterSlots[i]) boosterSlots[i]->SetData(static_cast<int>(i));
}

}  // namespace Zelmora::Game
