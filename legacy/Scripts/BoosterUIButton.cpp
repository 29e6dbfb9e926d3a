/*
 * Builds a round booster button and keeps its look in step with the player's stock. A tap runs
 * UseThisBooster, which checks that boosters may be used, spends one through ConsumeBooster and,
 * if the count fell, has BoostersManager start the effect. UpdateBoosterStatus is the common
 * refresh: it re-reads the stock and sets label, dial, tint and whether the button can be pressed.
 * While the effect runs, the manager drives the dial from outside through RunTimerUI.
 */
#include "legacy/Scripts/BoosterUIButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Rules/BoosterStock.h"
#include "legacy/Scripts/BoostersManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zelmora::Game {

using Engine::Color;
using Engine::RectTransform;
using Engine::UIImage;

namespace {

// Without a hub a default-built catalogue stands in, so the icon and the tint can still be looked
// up.
const GameConfig& Catalogue() {
    static const GameConfig defaults;
    return ZelmoraManager::Ref ? ZelmoraManager::Ref->gameConfig : defaults;
}

UIImage* Disc(Engine::Transform& parent, const char* name, glm::vec2 position, float size, Color color) {
    RectTransform* rect = RectTransform::Create(name, &parent);
    rect->Place({0.5f, 0.5f}, position, {size, size});
    auto* image = rect->gameObject().AddComponent<UIImage>();
    image->SetSprite(Engine::UISprites::kCircle);
    image->color = color;
    // Discs ignore taps, so the well and the badge do not keep a tap from the button on the root.
    image->raycastTarget = false;
    return image;
}

}  // namespace

BoosterUIButton* BoosterUIButton::Build(Engine::Transform& bar, BoosterType type, glm::vec2 position, float size) {
    RectTransform* root = RectTransform::Create(fmt::format("Booster-{}", ToString(type)), &bar);
    root->Place({0.5f, 0.5f}, position, {size, size});
    Engine::Transform& r = root->transform();
    // The round well takes the taps; its rim is the windows' outline colour.
    auto* rim = root->gameObject().AddComponent<UIImage>();
    rim->SetSprite(Engine::UISprites::kCircle);
    rim->color = WindowLook::kOutlineColor;
    Disc(r, "Well", {0.0f, 0.0f}, size - 12.0f, WindowLook::kBodyColor);

    RectTransform* iconRect = RectTransform::Create("Icon", &r);
    iconRect->Place({0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(size * 0.72f));
    auto* icon = iconRect->gameObject().AddComponent<UIImage>();
    icon->SetSprite(ArtNames::BoosterIcon(Catalogue(), type));
    icon->preserveAspect = true;
    icon->raycastTarget = false;

    // The time left: a bright sweep over the icon that drains clockwise.
    UIImage* fill = Disc(r, "Fill", {0.0f, 0.0f}, size - 12.0f, Color(1.0f, 1.0f, 1.0f, 0.28f));
    fill->type = UIImage::Type::Filled;
    fill->fillMethod = UIImage::FillMethod::Radial360;
    fill->fillOrigin = UIImage::FillOrigin::Top;
    fill->fillAmount = 0.0f;

    // Sizes follow the button: at size 100 the badge is 42 wide, centred 36 right of and 36 below
    // the middle, and its inner disc of 34 leaves a 4-unit rim.
    const float badge = size * 0.42f;
    const glm::vec2 corner(size * 0.36f, -size * 0.36f);
    Disc(r, "BadgeRim", corner, badge, WindowLook::kOutlineColor);
    Disc(r, "Badge", corner, badge - 8.0f, WindowLook::kRibbonColor);
    Engine::UIText* amount = WindowLook::Label(r, "Amount", "0", badge * 0.62f, corner, glm::vec2(badge));

    auto* button = root->gameObject().AddComponent<Engine::Button>();
    button->SetTargetGraphic(rim);
    button->pressedScale = 0.92f;

    auto* booster = root->gameObject().AddComponent<BoosterUIButton>();
    booster->boosterType = type;
    booster->buttonReference = button;
    booster->amountValue = amount;
    booster->boosterFillUI = fill;
    booster->boosterIcon = icon;
    button->Listen(button->onClick, [booster] { booster->UseThisBooster(); });
    // The type and the widgets are assigned only after the component has been added, so the stock
    // is read here once they are known.
    booster->UpdateBoosterStatus();
    return booster;
}

void BoosterUIButton::Awake() { UpdateBoosterStatus(); }

void BoosterUIButton::OnEnable() {
    amountUpdates = BoostersManager::OnBoosterAmountUpdateAction.Subscribe([this] { UpdateBoosterStatus(); });
}

void BoosterUIButton::OnDisable() { amountUpdates.Cancel(); }

void BoosterUIButton::UseThisBooster() {
    // The manager lowers canUseBoosters while the view narrows again after a zoom, which makes
    // every booster button ignore taps for that time.
    if (!BoostersManager::canUseBoosters || !BoostersManager::instance) return;
    // Without a worm to use it on, a tap keeps the stock as it is.
    if (!BoostersManager::PlayerCanUseBoosters()) return;
    // ConsumeBooster returns nothing, so a spend is recognised by the count it reads again: 3
    // before and 2 after goes on to start the effect, while 3 and 3 stops without counting a use.
    const int before = availableBoosterAmount;
    ConsumeBooster();
    if (availableBoosterAmount >= before) return;
    ++BoostersManager::instance->boostersUsed[static_cast<size_t>(boosterType)];
    BoostersManager::instance->ActivateBoosterIngame(static_cast<int>(boosterType));
}

void BoosterUIButton::ConsumeBooster() {
    ZelmoraManager* hub = ZelmoraManager::Ref;
    if (!hub || !hub->Data) return;
    BoosterStock stock(*hub->Data, hub->gameConfig);
    // The profile's own count, not the one this button last read, is what is spent.
    if (!stock.SpendOne(boosterType, BoostersManager::PlayerCanUseBoosters())) return;
    if (stock.Owned(boosterType) <= 0) MakeInteractable(false);
    UpdateBoosterStatus();
}

void BoosterUIButton::UpdateBoosterStatus() {
    ZelmoraManager* hub = ZelmoraManager::Ref;
    // Without a hub or its data the count is 0, which also disables the button and tints the icon.
    availableBoosterAmount = hub && hub->Data ? BoosterStock(*hub->Data, hub->gameConfig).Owned(boosterType) : 0;
    amountText = fmt::format("{0}", availableBoosterAmount);
    if (amountValue) amountValue->SetText(amountText);
    // Each refresh empties the dial, also while this booster runs; the manager's next tick fills
    // it to the right share again.
    if (boosterFillUI) boosterFillUI->fillAmount = 0.0f;
    const bool owned = availableBoosterAmount > 0;
    MakeInteractable(owned);
    if (boosterIcon) boosterIcon->color = owned ? Color::White() : Catalogue().alphaColor;
}

void BoosterUIButton::MakeInteractable(bool state) {
    if (buttonReference) buttonReference->interactable = state;
}

void BoosterUIButton::RunTimerUI(float remTime, float maxTime) {
    // The last tick of a booster can pass a time just below zero, which the clamp turns into an
    // empty dial. With 2.5 of 10 seconds left the share is 0.25, and a maximum of 0 gives 0
    // without dividing.
    if (boosterFillUI) boosterFillUI->fillAmount = maxTime > 0.0f ? std::clamp(remTime / maxTime, 0.0f, 1.0f) : 0.0f;
}

float BoosterUIButton::fill() const { return boosterFillUI ? boosterFillUI->fillAmount : 0.0f; }

bool BoosterUIButton::interactable() const { return buttonReference && buttonReference->interactable; }

}  // namespace Zelmora::Game
