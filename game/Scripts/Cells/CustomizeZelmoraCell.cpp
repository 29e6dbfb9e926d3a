/*
 * Draws one floor or food of the customise list and lets a press preview it. The list reuses
 * cells, so SetData derives everything from the current index and the scene's active type, while
 * two scene events keep an enabled cell up to date between fills. Pressing a cell changes only
 * what the scene previews; nothing is bought or saved here.
 */
#include "game/Scripts/Cells/CustomizeZelmoraCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Managers/CustomizeScene.h"
#include "framework/Scripts/Modals/WindowLook.h"

#include <fmt/format.h>

namespace Zelmora::Game {

using Engine::Color;
using Engine::RectTransform;
using Engine::UIImage;

namespace {
// Makes a rounded panel that fills its parent less the inset. It ignores the pointer by default,
// so decoration does not swallow presses meant for the cell.
UIImage* Panel(Engine::Transform& parent, std::string_view name, glm::vec2 inset, Color colour) {
    RectTransform* rect = RectTransform::Create(name, &parent);
    rect->Stretch(inset, inset);
    auto* image = rect->gameObject().AddComponent<UIImage>();
    image->SetSliced(Engine::UISprites::kRoundedPanel, Engine::UISprites::kRoundedPanelBorder, 1.0f);
    image->color = colour;
    image->raycastTarget = false;
    return image;
}
}  // namespace

Engine::RecycledListCell* CustomizeZelmoraCell::Build(Engine::Transform* parent) {
    RectTransform* root = RectTransform::Create("SkinCell", parent);
    root->Place({0.0f, 0.5f}, {0.0f, 0.0f}, {kWidth, 300.0f});
    auto* cell = root->gameObject().AddComponent<CustomizeZelmoraCell>();
    RectTransform* card = RectTransform::Create("Card", &root->transform());
    card->Stretch({10.0f, 14.0f}, {10.0f, 14.0f});
    cell->frameImage = Panel(card->transform(), "Frame", {0.0f, 0.0f}, Color::Black());
    // The frame is the button's target graphic, so it has to take the pointer again after Panel
    // switched that off.
    cell->frameImage->raycastTarget = true;
    RectTransform* window = RectTransform::Create("Window", &card->transform());
    window->Stretch({9.0f, 9.0f}, {9.0f, 9.0f});
    window->gameObject().AddComponent<Engine::RectMask>();
    RectTransform* floor = RectTransform::Create("Background", &window->transform());
    // Negative insets make the picture 20 larger than the window on each side, and the mask cuts
    // off the excess. In height: 300 for the cell, 272 for the card, 254 for the window and 294
    // for the picture.
    floor->Stretch({-20.0f, -20.0f}, {-20.0f, -20.0f});
    cell->backgroundImage = floor->gameObject().AddComponent<UIImage>();
    cell->backgroundImage->raycastTarget = false;
    cell->foodImage = WindowLook::Picture(card->transform(), "Food", {0.0f, 6.0f}, {170.0f, 170.0f});

    RectTransform* locked = RectTransform::Create("Locked", &card->transform());
    locked->Stretch({9.0f, 9.0f}, {9.0f, 9.0f});
    Panel(locked->transform(), "Shade", {0.0f, 0.0f}, Color(0.03f, 0.04f, 0.16f, 0.5f));
    RectTransform* tag = WindowLook::Well(locked->transform(), "PriceTag", {0.0f, 0.0f}, {170.0f, 56.0f});
    tag->Place({0.5f, 0.0f}, {0.0f, 40.0f}, {176.0f, 56.0f});
    cell->priceText = WindowLook::Label(tag->transform(), "Price", "", 32.0f, {0.0f, 0.0f}, {166.0f, 50.0f});
    cell->lockedLayer = &locked->gameObject();

    RectTransform* mark = RectTransform::Create("InUse", &card->transform());
    mark->Place({1.0f, 1.0f}, {-30.0f, -30.0f}, {56.0f, 56.0f});
    auto* disc = mark->gameObject().AddComponent<UIImage>();
    disc->SetSprite(Engine::UISprites::kCircle);
    disc->color = Color::Hex(0x3DD15F);
    disc->raycastTarget = false;
    WindowLook::Label(mark->transform(), "Tick", "<b>\u2714</b>", 34.0f, {0.0f, 0.0f}, {50.0f, 50.0f},
                      WindowLook::kTextColor, false);
    cell->inUseMark = &mark->gameObject();

    auto* button = root->gameObject().AddComponent<Engine::Button>();
    button->SetTargetGraphic(cell->frameImage);
    button->pressedScale = 0.96f;
    button->Listen(button->onClick, [cell] { cell->SelectSkinPreview(); });
    return cell;
}

// Subscribes only while enabled, so a cell put away does not react to events. Changes it misses
// meanwhile are made good by SetData, which reads the state afresh.
void CustomizeZelmoraCell::OnEnable() {
    highlightChanged = CustomizeScene::OnHighlightChanged.Subscribe([this](int o, int n) { HandleHighlight(o, n); });
    cellRefresh = CustomizeScene::OnCellRefresh.Subscribe([this](int i) { OnRefreshCell(i); });
}

void CustomizeZelmoraCell::OnDisable() {
    // Overwriting the stored subscriptions with empty ones ends them. The frame goes back to black
    // so that a reused cell does not return with the highlight of its former item.
    highlightChanged = {};
    cellRefresh = {};
    if (frameImage) frameImage->color = Color::Black();
}

// The index is checked against the list of the active type; a negative one or one past the end
// leaves the cell as it was. Unlike the events, which touch one aspect, this rewrites the picture,
// the lock, the price, the mark and the highlight together.
void CustomizeZelmoraCell::SetData() {
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    if (!hub || index < 0) return;
    const GameConfig& config = hub->gameConfig;
    const bool foods = CustomizeScene::ActiveCustomizationType == CustomizationType::Foods;
    if (index >= static_cast<int>(foods ? config.allFoods.size() : config.allBackgrounds.size())) return;
    // Foods are shown over a floor too, the one with the same index. The foods list may be the
    // longer of the two, so the index is checked again before it is used on the backgrounds.
    if (backgroundImage && index < static_cast<int>(config.allBackgrounds.size()))
        backgroundImage->SetSprite(ArtNames::BackgroundPreview(config, index));
    if (foodImage) {
        foodImage->gameObject().SetActive(foods);
        if (foods) foodImage->SetSprite(ArtNames::FoodPreview(config, index));
    }
    bool owned = false;
    bool inUse = false;
    int price = 0;
    CurrencyType currency = CurrencyType::COINS;
    if (foods) {
        const FoodConfig& food = config.allFoods[static_cast<size_t>(index)];
        owned = hub->IsFoodUnlocked(food.pseudoID);
        inUse = hub->IsFoodSelected(index);
        price = food.price;
        currency = food.currency;
    } else {
        const BackgroundConfig& background = config.allBackgrounds[static_cast<size_t>(index)];
        owned = hub->IsBackgroundUnlocked(background.pseudoID);
        inUse = hub->IsBackgroundSelected(index);
        price = background.price;
        currency = background.currency;
    }
    const CustomizeScene* scene = CustomizeScene::Ref;
    // Asked of the scene rather than remembered, because the preview may have moved while this
    // cell was disabled or stood for another item.
    SetHighlight(scene && scene->PreviewedIndex() == index);
    if (lockedLayer) lockedLayer->SetActive(!owned);
    // Written for owned items as well, but the price tag sits inside the locked layer and is
    // hidden with it.
    if (priceText) priceText->SetText(fmt::format("<b><sprite={}> {}</b>", static_cast<int>(currency), price));
    if (inUseMark) inUseMark->SetActive(owned && inUse);
}

void CustomizeZelmoraCell::SetHighlight(bool active) {
    if (frameImage) frameImage->color = active ? Color::White() : Color::Black();
}

// Two separate tests, with the new index last, so when both numbers are the same the cell ends up
// highlighted. A cell that matches neither keeps its frame.
void CustomizeZelmoraCell::HandleHighlight(int oldIndex, int newIndex) {
    if (index == oldIndex) SetHighlight(false);
    if (index == newIndex) SetHighlight(true);
}

void CustomizeZelmoraCell::OnRefreshCell(int refreshIndex) {
    if (refreshIndex == index) SetData();
}

// A press on the item already previewed is dropped, so the preview is not applied twice. The
// scene's index is written before the event goes out, so listeners that read it find the new
// choice.
void CustomizeZelmoraCell::SelectSkinPreview() {
    CustomizeScene* scene = CustomizeScene::Ref;
    if (!scene || scene->PreviewedIndex() == index) return;
    if (CustomizeScene::ActiveCustomizationType == CustomizationType::Foods) scene->selectedFoodIndex = index;
    else scene->selectedBackgroundIndex = index;
    CustomizeScene::OnCustomizationApplied.Invoke(CustomizeScene::ActiveCustomizationType);
    scene->HighlightCell(index);
}

}  // namespace Zelmora::Game
