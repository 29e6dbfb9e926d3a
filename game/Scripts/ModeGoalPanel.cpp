/*
 * Keeps a running count and shows it beside the icon of one of three goals. Build creates the
 * panel inactive, one of the Display methods picks the icon and makes it visible, and AddValue
 * raises the count. The count lives in value and its text in valueText, so both stay right when
 * there is no label to write to.
 */
#include "game/Scripts/ModeGoalPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Art/ArtNames.h"

#include <fmt/format.h>

namespace Zelmora::Game {

using Engine::RectTransform;

namespace {
constexpr glm::vec2 kPanelSize{230.0f, 92.0f};
// The icons' own sizes, drawn at this share of them so they sit inside the pill.
constexpr float kIconScale = 0.9f;
}  // namespace

ModeGoalPanel* ModeGoalPanel::Build(Engine::Transform& canvas) {
    RectTransform* root = RectTransform::Create("ModeGoalPanel", &canvas);
    root->Place({0.0f, 1.0f}, {40.0f, -140.0f}, kPanelSize, {0.0f, 1.0f});
    auto* pill = root->gameObject().AddComponent<Engine::UIImage>();
    pill->SetSliced(Engine::UISprites::kRoundedPanel, Engine::UISprites::kRoundedPanelBorder, 1.0f);
    pill->color = Engine::Color(0.04f, 0.06f, 0.16f, 0.55f);
    // The pill and its icon are display only, so they must not catch taps meant for what lies
    // under them.
    pill->raycastTarget = false;

    RectTransform* iconRect = RectTransform::Create("Icon", &root->transform());
    iconRect->Place({0.0f, 0.5f}, {56.0f, 0.0f}, {76.0f, 66.0f});
    auto* icon = iconRect->gameObject().AddComponent<Engine::UIImage>();
    icon->preserveAspect = true;
    icon->raycastTarget = false;

    Engine::UIText* count = WindowLook::Label(root->transform(), "Value", "0", 56.0f, {52.0f, 0.0f}, {120.0f, 80.0f});

    auto* panel = root->gameObject().AddComponent<ModeGoalPanel>();
    panel->rectTransform = iconRect;
    panel->iconImage = icon;
    panel->collectedValueText = count;
    // Stands in when there is no hub. It is static so the reference below can bind to it without
    // copying, and it is built once, on the first call.
    static const GameConfig defaults;
    const GameConfig& config = ZelmoraManager::Ref ? ZelmoraManager::Ref->gameConfig : defaults;
    // The order is fixed by the numbers the Display methods pass: 0 coin, 1 gem, 2 elimination.
    panel->icons = {ArtNames::kWorldCoinIcon, ArtNames::kWorldGemIcon, ArtNames::LeaderboardIcon(config, LeaderboardType::KillsRanked)};
    root->gameObject().SetActive(false);
    return panel;
}

void ModeGoalPanel::Display(int icon, float width, float height) {
    shownGoal = icon;
    gameObject().SetActive(true);
    if (iconImage) iconImage->SetSprite(icons[static_cast<size_t>(icon)]);
    if (rectTransform) rectTransform->SetSizeDelta({width * kIconScale, height * kIconScale});
    valueText = fmt::format("{0}", value);
    if (collectedValueText) collectedValueText->SetText(valueText);
}

void ModeGoalPanel::DisplayCoins() { Display(0, 71.0f, 73.0f); }
void ModeGoalPanel::DisplayGems() { Display(1, 76.0f, 66.0f); }
void ModeGoalPanel::DisplayEliminations() { Display(2, 61.0f, 64.0f); }

// Works while the panel is hidden as well, since it touches neither the active state nor
// shownGoal.
void ModeGoalPanel::AddValue(int addable) {
    value += addable;
    valueText = fmt::format("{0}", value);
    if (collectedValueText) collectedValueText->SetText(valueText);
}

}  // namespace Zelmora::Game
