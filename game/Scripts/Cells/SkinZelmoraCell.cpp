/*
 * Builds one skin card as a small tree of images and labels, then fills it from the worm at the
 * cell's index. Build runs the layout once and keeps pointers to the parts that vary; SetData
 * rewrites those parts from the shared config and the player's ownership, and a list refresh comes
 * back through it. The frame colour is set on two paths: SetData compares the index with the
 * scene's highlighted item, and HandleHighlight reacts to the scene's event between OnEnable and
 * OnDisable. A tap goes the other way, from the button to SkinsScene::PreviewSkin.
 */
#include "game/Scripts/Cells/SkinZelmoraCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Managers/SkinsScene.h"
#include "game/Scripts/Scenes/ShopLook.h"

#include <fmt/format.h>

#include <cctype>

namespace Zelmora::Game {

using Engine::Color;
using Engine::RectTransform;
using Engine::UIImage;

namespace {
// The rounded panel is sliced so that its corners keep their shape at any size; another sprite is
// simply set. The same inset applies on all sides, and raycasts are off so that decoration does
// not take the tap meant for the frame.
UIImage* Layer(Engine::Transform& parent, std::string_view name, glm::vec2 inset, Color colour,
               std::string_view sprite = Engine::UISprites::kRoundedPanel) {
    RectTransform* rect = RectTransform::Create(name, &parent);
    rect->Stretch(inset, inset);
    auto* image = rect->gameObject().AddComponent<UIImage>();
    if (sprite == Engine::UISprites::kRoundedPanel)
        image->SetSliced(Engine::UISprites::kRoundedPanel, Engine::UISprites::kRoundedPanelBorder, 1.0f);
    else image->SetSprite(sprite);
    image->color = colour;
    image->raycastTarget = false;
    return image;
}

// Position is an offset from the parent's centre and size is the diameter.
UIImage* Disc(Engine::Transform& parent, std::string_view name, glm::vec2 position, float size, Color colour) {
    RectTransform* rect = RectTransform::Create(name, &parent);
    rect->Place({0.5f, 0.5f}, position, glm::vec2(size));
    auto* image = rect->gameObject().AddComponent<UIImage>();
    image->SetSprite(Engine::UISprites::kCircle);
    image->color = colour;
    image->raycastTarget = false;
    return image;
}

// A padlock of plain shapes: a ring for the shackle over a rounded body with a keyhole.
void Padlock(Engine::Transform& parent, glm::vec2 position) {
    RectTransform* lock = RectTransform::Create("Padlock", &parent);
    lock->Place({0.5f, 0.5f}, position, {90.0f, 100.0f});
    Disc(lock->transform(), "Shackle", {0.0f, 22.0f}, 64.0f, Color::Hex(0xC9D1E8));
    // A smaller disc in a dark colour covers the middle of the shackle and leaves a ring (64 - 38)
    // / 2 = 13 units thick. The body comes after it: its top is at -18 + 32 = 14, above the ring's
    // lowest point at 22 - 32 = -10, so the two join.
    Disc(lock->transform(), "Hole", {0.0f, 22.0f}, 38.0f, Color::Hex(0x1A2160));
    RectTransform* body = RectTransform::Create("Body", &lock->transform());
    body->Place({0.5f, 0.5f}, {0.0f, -18.0f}, {84.0f, 64.0f});
    auto* face = body->gameObject().AddComponent<UIImage>();
    face->SetSliced(Engine::UISprites::kRoundedPanel, Engine::UISprites::kRoundedPanelBorder, 0.5f);
    face->color = Color::Hex(0xFFC83A);
    face->raycastTarget = false;
    Disc(body->transform(), "Keyhole", {0.0f, 4.0f}, 18.0f, Color::Hex(0x6B4A06));
}

// Works byte by byte, which suits plain ASCII names such as those of the rarities. The cast to
// unsigned char is needed because toupper is undefined for negative values.
std::string Capitals(std::string_view name) {
    std::string text(name);
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

Engine::RecycledListCell* SkinZelmoraCell::Build(Engine::Transform* parent) {
    RectTransform* root = RectTransform::Create("SkinCell", parent);
    root->Place({0.0f, 0.5f}, {0.0f, 0.0f}, {kWidth, 336.0f});
    auto* cell = root->gameObject().AddComponent<SkinZelmoraCell>();
    RectTransform* card = RectTransform::Create("Card", &root->transform());
    card->Stretch({10.0f, 10.0f}, {10.0f, 10.0f});
    Engine::Transform& c = card->transform();
    cell->frameImage = Layer(c, "Frame", {0.0f, 0.0f}, Color::White(), Engine::UISprites::kRoundedPanel);
    // Layer switches raycasts off; the frame needs them back on because it is the button's target
    // graphic.
    cell->frameImage->raycastTarget = true;
    // The inset of 7 leaves the frame showing as a border around the background.
    cell->background = Layer(c, "Background", {7.0f, 7.0f}, Color::Hex(0x25307E));
    cell->gradientImage = Layer(c, "Gradient", {7.0f, 7.0f}, Color::Hex(0x3B4BB8));
    auto* gradientRect = cell->gradientImage->gameObject().GetComponent<RectTransform>();
    // Replaces the stretch made by Layer, so the gradient covers only the upper 55% of the card.
    // The 14 units off the width keep the border of 7 on both sides; the 7 off the height together
    // with the shift of -3.5 take the whole cut from the top edge.
    gradientRect->SetAnchors({0.0f, 0.45f}, {1.0f, 1.0f});
    gradientRect->SetSizeDelta({-14.0f, -7.0f});
    gradientRect->SetAnchoredPosition({0.0f, -3.5f});

    cell->glowImage = Disc(c, "Glow", {0.0f, 40.0f}, 210.0f, Color::White());
    // Runs from the last body part to the first so that each nearer part lies over the one behind
    // it, and the head, added afterwards, over both. Part 1 is 70 wide at y -32, part 0 is 78 wide
    // at y 20.
    for (int i = kBodyImages - 1; i >= 0; --i) {
        const float size = 78.0f - 8.0f * static_cast<float>(i);
        cell->bodyImage[static_cast<size_t>(i)] =
            WindowLook::Picture(c, "Body" + std::to_string(i), {0.0f, 20.0f - 52.0f * static_cast<float>(i)}, glm::vec2(size));
    }
    cell->headImage = WindowLook::Picture(c, "Head", {0.0f, 64.0f}, {112.0f, 112.0f});

    RectTransform* plate = RectTransform::Create("Rarity", &c);
    plate->Place({0.5f, 1.0f}, {0.0f, -30.0f}, {180.0f, 48.0f});
    cell->rateBackground = plate->gameObject().AddComponent<UIImage>();
    cell->rateBackground->raycastTarget = false;
    cell->rateText = WindowLook::Label(plate->transform(), "Label", "", 26.0f, {0.0f, 1.0f}, {170.0f, 40.0f},
                                       WindowLook::kTextColor, false);
    cell->wormName = WindowLook::Label(c, "Name", "", 32.0f, {0.0f, -82.0f}, {kWidth - 30.0f, 44.0f});
    cell->wormPrice = WindowLook::Label(c, "Price", "", 32.0f, {0.0f, -124.0f}, {kWidth - 30.0f, 44.0f});

    RectTransform* locked = RectTransform::Create("Locked", &c);
    locked->Stretch({7.0f, 60.0f}, {7.0f, 7.0f});
    Layer(locked->transform(), "Shade", {0.0f, 0.0f}, Color(0.03f, 0.04f, 0.16f, 0.45f));
    Padlock(locked->transform(), {70.0f, -20.0f});
    // The shade and the padlock are children of this object, so SetData shows or hides both with
    // one switch.
    cell->lockedLayer = &locked->gameObject();

    auto* button = root->gameObject().AddComponent<Engine::Button>();
    button->SetTargetGraphic(cell->frameImage);
    button->pressedScale = 0.96f;
    // The listener passes no index: OnButtonClick reads the cell's index at the time of the tap,
    // so one listener serves every row the recycled cell is given.
    button->Listen(button->onClick, [cell] { cell->OnButtonClick(); });
    return cell;
}

// The handler captures this cell, so the subscription is held only while the cell is enabled.
// Changes missed while disabled are made up for by SetData, which asks the scene directly.
void SkinZelmoraCell::OnEnable() {
    highlightChanged = SkinsScene::OnHighlightChanged.Subscribe([this](int o, int n) { HandleHighlight(o, n); });
}

void SkinZelmoraCell::OnDisable() { highlightChanged = {}; }

// Without a manager, or with an index outside allWorms, the cell is left exactly as it was. Each
// part is checked for null, so a cell built with fewer parts can still be filled.
void SkinZelmoraCell::SetData() {
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    if (!hub || index < 0 || index >= static_cast<int>(hub->gameConfig.allWorms.size())) return;
    const GameConfig& config = hub->gameConfig;
    const WormConfig& w = config.allWorms[static_cast<size_t>(index)];
    // Ownership goes by pseudoID but selection by index in allWorms, so index must be the worm's
    // place in that list.
    const bool owned = hub->IsWormUnlocked(w.pseudoID);
    if (wormName) wormName->SetText("<b>" + w.wormName + "</b>");
    if (headImage) headImage->SetSprite(ArtNames::WormHead(w.pseudoID, ArtDetail::Screen));
    if (wormPrice)
        wormPrice->SetText("<b>" + GetText(w.currency, w.price, owned, hub->IsWormSelected(index),
                                           w.rarity == RarityEnum::Special, w.specialUnlockType) + "</b>");
    if (rateText) rateText->SetText("<b>" + Capitals(ToString(w.rarity)) + "</b>");
    const auto rarity = static_cast<size_t>(w.rarity);
    // The rarity's number is the index into rarityColors. When the table has no entry for it, the
    // plate and colours are not touched.
    if (rarity < config.rarityColors.size()) {
        const RarityScheme& s = config.rarityColors[rarity];
        if (rateBackground) rateBackground->SetSprite(ArtNames::RarityPlate(w.rarity));
        // The alpha values here are fixed and the scheme's own alpha is ignored. The background is
        // the gradient colour at half strength, so a channel of 0.8 becomes 0.4.
        if (glowImage) glowImage->color = Engine::Color(s.glowColor.r, s.glowColor.g, s.glowColor.b, 0.45f);
        if (gradientImage) gradientImage->color = Engine::Color(s.gradientColor.r, s.gradientColor.g, s.gradientColor.b, 0.75f);
        if (background) background->color = Engine::Color(s.gradientColor.r * 0.5f, s.gradientColor.g * 0.5f, s.gradientColor.b * 0.5f, 1.0f);
    }
    // At least 1, since an empty palette would make the modulo below divide by zero. With one
    // colour both body parts use picture 0; with three they use 0 and 1.
    const int colours = std::max(1, static_cast<int>(w.bodySprite.palette.size()));
    for (size_t i = 0; i < bodyImage.size(); ++i)
        if (bodyImage[i]) bodyImage[i]->SetSprite(ArtNames::WormBody(w.pseudoID, static_cast<int>(i) % colours, ArtDetail::Screen));
    if (lockedLayer) lockedLayer->SetActive(!owned);
    const SkinsScene* scene = SkinsScene::Ref;
    SetHighlight(scene && index == scene->highlightedItem);
}

void SkinZelmoraCell::OnRefreshCell() { SetData(); }

// The order of the tests matters: a special worm shows its unlock route only until it is owned,
// and then reads like any other. The price is the last resort: currency number 1 and price 250
// give "<sprite=1> 250", where the tag stands for the currency icon.
std::string SkinZelmoraCell::GetText(CurrencyType currency, int price, bool isUnlocked, bool isSelected, bool isSpecial,
                                     SpecialUnlockType unlockType) {
    if (!isUnlocked && isSpecial) return LocalizationManager::GetUIText(ToString(unlockType));
    if (isUnlocked && isSelected) return LocalizationManager::GetUIText("Selected");
    if (isUnlocked) return LocalizationManager::GetUIText("Unlocked");
    return fmt::format("<sprite={}> {}", static_cast<int>(currency), price);
}

// White marks the skin being looked at; selectedSkinHighlight is the colour of the frames at rest.
// Black is used only when there is no manager to ask.
void SkinZelmoraCell::SetHighlight(bool active) {
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    if (frameImage) frameImage->color = active ? Engine::Color::White() : hub ? hub->gameConfig.selectedSkinHighlight : Engine::Color::Black();
}

// Every enabled cell hears the event, but only the two concerned repaint. For a move from 2 to 5,
// cell 5 turns white and cell 2 goes back to the resting colour.
void SkinZelmoraCell::HandleHighlight(int oldIndex, int newIndex) {
    if (index == newIndex || index == oldIndex) SetHighlight(oldIndex != index);
}

void SkinZelmoraCell::OnButtonClick() {
    if (SkinsScene* scene = SkinsScene::Ref) scene->PreviewSkin(index);
}

}  // namespace Zelmora::Game
