/*
 * Builds a calendar card as a well with a title, a picture and a count, then lays a dark tick
 * layer over it that starts hidden. Build leaves the picture and count empty and returns the
 * component holding pointers to them, so whoever fills the calendar writes there. SetClaimed only
 * ever shows the tick layer.
 */
#include "game/Scripts/Modals/DailyLoginSlot.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Modals/ModalTexts.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "game/Scripts/Art/ArtNames.h"

#include <fmt/format.h>

namespace Zelmora::Game {

using Engine::Color;

DailyLoginSlot* DailyLoginSlot::Build(Engine::Transform& parent, int day, glm::vec2 position, glm::vec2 size) {
    // The index counts from zero but names and titles count from one, so day 0 becomes "Day1".
    Engine::RectTransform* card = WindowLook::Well(parent, fmt::format("Day{}", day + 1), position, size);
    auto* slot = card->gameObject().AddComponent<DailyLoginSlot>();
    Engine::Transform& c = card->transform();
    // Offsets run from the card's centre: a height of 200 gives top 100, title at 66, count at
    // -62.
    const float top = size.y * 0.5f;
    WindowLook::Label(c, "Title", "<b>" + ModalTexts::Format("Day", day + 1) + "</b>", 34.0f, {0.0f, top - 34.0f},
                      {size.x - 20.0f, 46.0f}, WindowLook::kGoldTextColor);
    slot->rewardImage = WindowLook::Picture(c, "Icon", {0.0f, 4.0f}, glm::vec2(std::min(size.x, size.y) * 0.46f));
    slot->rewardText = WindowLook::Label(c, "Value", "", 40.0f, {0.0f, -top + 38.0f}, {size.x - 20.0f, 52.0f});

    Engine::RectTransform* claimed = WindowLook::Well(c, "Claimed", {}, {});
    claimed->Stretch();
    claimed->gameObject().GetComponent<Engine::UIImage>()->color = Color::Hex(0x0B1030, 0.6f);
    WindowLook::Picture(claimed->transform(), "Check", {0.0f, 0.0f}, glm::vec2(std::min(size.x, size.y) * 0.5f))
        ->SetSprite(ArtNames::kCheckIcon);
    slot->claimedStatusGo = &claimed->gameObject();
    slot->claimedStatusGo->SetActive(false);
    return slot;
}

void DailyLoginSlot::SetClaimed() {
    if (claimedStatusGo) claimedStatusGo->SetActive(true);
}

}  // namespace Zelmora::Game
