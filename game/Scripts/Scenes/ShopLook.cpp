/*
 * Builds the shop's look from UI objects (screen frame, sections, cards, slots, timers, stamps,
 * tabs) and formats the amounts and countdowns written on them. Frame makes the screen, Section a
 * cell with a row for cards, and MakeSlot fills a Card with content that Pile, SlotBadge and
 * SoldOut can add to. No state is kept here: the builders hand back pointers to what they made,
 * and the caller sets texts and switches parts on and off through Show. Child names and sibling
 * order matter, since Pile and ShopLayout find children by name and later siblings draw over
 * earlier ones.
 */
#include "game/Scripts/Scenes/ShopLook.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Helper.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/SceneButton.h"
#include "game/Scripts/Scenes/ScreenLook.h"
#include "game/Scripts/UINotificationBadge.h"

#include <algorithm>

namespace Zelmora::Game {

using Engine::Color;
using Engine::RectTransform;
using Engine::UIImage;
using Engine::UISprites;

namespace {
// Adds a sliced panel to the rect, so its corners keep their shape at any size. It takes no taps:
// these shapes lie over and around buttons and must let the pointer through.
UIImage* Rounded(RectTransform& rect, Color color, float cornerScale) {
    auto* image = rect.gameObject().AddComponent<UIImage>();
    image->SetSliced(UISprites::kRoundedPanel, UISprites::kRoundedPanelBorder, cornerScale);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// The offsets are insets from the parent's edges, so a positive one draws the child in and a
// negative one lets it reach out past the parent, as the card's shadow does.
RectTransform* Stretched(std::string_view name, Engine::Transform& parent, glm::vec2 minOffset, glm::vec2 maxOffset) {
    RectTransform* rect = RectTransform::Create(name, &parent);
    rect->Stretch(minOffset, maxOffset);
    return rect;
}
}  // namespace

// Places the header at its designed spot; ShopLayout::ArrangeHeader works from the same constants,
// so the two agree until the currency bar is taller than designed. Further parts of the screen
// belong under the returned rect, which covers the canvas over the backdrop.
RectTransform* ShopLook::Frame(Engine::Transform& canvas, std::string_view title) {
    ScreenLook::Backdrop(canvas);
    RectTransform* screen = RectTransform::Create("Screen", &canvas);
    screen->Stretch();
    Engine::Button* back = WindowLook::MakeButton(screen->transform(), "BackButton", "\u25C0",
                                                  WindowLook::ButtonStyle::Yellow, {0.0f, 0.0f}, kBackSize);
    auto* backRect = back->gameObject().GetComponent<RectTransform>();
    // MakeButton placed it about the middle of the screen, so it is anchored again to the top-left
    // corner. Offsets down from there are negative.
    backRect->Place({0.0f, 1.0f}, {kBackX, -kHeaderFromTop}, kBackSize);
    back->gameObject().AddComponent<SceneButton>()->sceneToLoad = SceneType::ZE_Menu;

    // The screen's name on a ribbon beside the back button.
    RectTransform* ribbon = RectTransform::Create("Title", &screen->transform());
    ribbon->Place({0.0f, 1.0f}, {kTitleX, -kHeaderFromTop}, kTitleSize);
    Rounded(*ribbon, Color::Hex(0xB5560B), 1.0f);
    // The face stops 8 units above the ribbon's bottom, so the darker panel beneath shows there as
    // a thick lower edge. The section header, the corner ribbon and the sold-out plate are built
    // the same way.
    Rounded(*Stretched("Face", ribbon->transform(), {0.0f, 8.0f}, {0.0f, 0.0f}), WindowLook::kRibbonColor, 1.0f);
    RectTransform* shine = RectTransform::Create("Shine", &ribbon->transform());
    // Covers the upper 45% of the ribbon, then is trimmed by 12 units at either side and 4 at top
    // and bottom so it stays inside the rounded corners.
    shine->SetAnchors({0.0f, 0.55f}, {1.0f, 1.0f});
    shine->SetSizeDelta({-24.0f, -8.0f});
    Rounded(*shine, Color(1.0f, 1.0f, 1.0f, 0.22f), 0.6f);
    WindowLook::Label(ribbon->transform(), "Label", "<b>" + std::string(title) + "</b>", 52.0f, {0.0f, 5.0f},
                      {280.0f, 84.0f});
    return screen;
}

Engine::Button* ShopLook::SceneTile(Engine::Transform& parent, std::string_view name, std::string_view caption,
                                    std::string_view icon, glm::vec2 position, SceneType scene) {
    // The button's own caption is left empty because the text goes under the icon. The icon spans
    // 77 down to -33 about the middle and the caption -32 down to -80, so they meet without
    // covering each other inside the tile's 180 units.
    Engine::Button* tile = WindowLook::MakeButton(parent, name, "", WindowLook::ButtonStyle::Purple, position, {210.0f, 180.0f});
    Engine::Transform& t = tile->transform();
    WindowLook::Picture(t, "Icon", {0.0f, 22.0f}, {110.0f, 110.0f})->SetSprite(icon);
    WindowLook::Label(t, "Caption", "<b>" + std::string(caption) + "</b>", 34.0f, {0.0f, -56.0f}, {196.0f, 48.0f});
    tile->gameObject().AddComponent<SceneButton>()->sceneToLoad = scene;
    return tile;
}

// Builds from back to front: shadow, outline, face, gloss. A child added to the card afterwards
// draws over all four, which is how the slot's content and the sold-out stamp come out on top.
RectTransform* ShopLook::Card(Engine::Transform& parent, std::string_view name, glm::vec2 position, glm::vec2 size,
                              Color face) {
    RectTransform* card = RectTransform::Create(name, &parent);
    card->Place({0.5f, 0.5f}, position, size);
    // Reaches 22 units past the sides, 34 below and only 4 above, so the shadow seems to fall
    // downwards.
    RectTransform* shadow = Stretched("Shadow", card->transform(), {-22.0f, -34.0f}, {-22.0f, -4.0f});
    auto* shadowImage = shadow->gameObject().AddComponent<UIImage>();
    shadowImage->SetSliced(UISprites::kShadow, UISprites::kShadowBorder, 1.0f);
    shadowImage->color = Color(1.0f, 1.0f, 1.0f, 0.7f);
    shadowImage->raycastTarget = false;
    Rounded(*Stretched("Outline", card->transform(), {}, {}), WindowLook::kOutlineColor, 1.2f);
    // Drawn in by 7 units on all sides, which leaves that much of the outline showing as a rim.
    Rounded(*Stretched("Face", card->transform(), {7.0f, 7.0f}, {7.0f, 7.0f}), face, 1.0f);
    RectTransform* gloss = RectTransform::Create("Gloss", &card->transform());
    gloss->SetAnchors({0.0f, 0.5f}, {1.0f, 1.0f});
    // Cut by the face's 7 units at the sides and the top. The shift of half that, 3.5 down, keeps
    // the lower edge exactly at the card's middle.
    gloss->SetSizeDelta({-14.0f, -7.0f});
    gloss->SetAnchoredPosition({0.0f, -3.5f});
    Rounded(*gloss, Color(1.0f, 1.0f, 1.0f, 0.10f), 1.0f);
    return card;
}

// Two circles stand in for a soft falloff: where they overlap the cover is 1 - 0.78 * 0.65, about
// 49%, against 22% in the outer ring. The colour's own alpha is ignored. The returned image is the
// outer circle, so recolouring it leaves "Core" as it was.
UIImage* ShopLook::Glow(Engine::Transform& parent, glm::vec2 position, float size, Color colour) {
    RectTransform* halo = RectTransform::Create("Glow", &parent);
    halo->Place({0.5f, 0.5f}, position, glm::vec2(size));
    auto* outer = halo->gameObject().AddComponent<UIImage>();
    outer->SetSprite(UISprites::kCircle);
    outer->color = Color(colour.r, colour.g, colour.b, 0.22f);
    outer->raycastTarget = false;
    RectTransform* core = RectTransform::Create("Core", &halo->transform());
    core->Place({0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(size * 0.66f));
    auto* inner = core->gameObject().AddComponent<UIImage>();
    inner->SetSprite(UISprites::kCircle);
    inner->color = Color(colour.r, colour.g, colour.b, 0.35f);
    inner->raycastTarget = false;
    return outer;
}

// The edge colour is derived from the given one at 60% brightness and made opaque, so any colour
// gets a matching darker lip. The label stays on one line; a longer text has to fit its 156 units.
Engine::UIText* ShopLook::CornerRibbon(RectTransform& card, std::string_view text, Color colour) {
    RectTransform* ribbon = RectTransform::Create("Ribbon", &card.transform());
    // Over the top-left corner of the card's picture, clear of its title.
    ribbon->Place({0.0f, 1.0f}, {74.0f, -112.0f}, {168.0f, 48.0f});
    ribbon->transform().SetLocalEulerAngles({0.0f, 0.0f, 12.0f});
    Rounded(*ribbon, Engine::Color(colour.r * 0.6f, colour.g * 0.6f, colour.b * 0.6f, 1.0f), 0.6f);
    Rounded(*Stretched("Face", ribbon->transform(), {0.0f, 5.0f}, {0.0f, 0.0f}), colour, 0.6f);
    Engine::UIText* label = WindowLook::Label(ribbon->transform(), "Label", "<b>" + std::string(text) + "</b>", 28.0f,
                                              {0.0f, 3.0f}, {156.0f, 42.0f}, WindowLook::kTextColor, false);
    label->wordWrapping = false;
    return label;
}

UINotificationBadge* ShopLook::SlotBadge(RectTransform& content, UINotificationType type) {
    // On the top-right corner, opposite the ribbon; on the content, so a sold-out stamp hides it.
    return UINotificationBadge::Build(content.transform(), type, {kSlotSize.x * 0.5f - 18.0f, kSlotSize.y * 0.5f - 18.0f},
                                      58.0f);
}

// Returned hidden; the caller brings it up with Show once there is a time to write. The text
// pointer may be null when the label isn't wanted. Sizes follow the plate's height, so the dial
// and the text scale with it.
Engine::CanvasGroup* ShopLook::TimerPlate(Engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                                          Engine::UIText** text) {
    RectTransform* plate = WindowLook::Well(parent, "TimerLabel", position, size);
    RectTransform* clock = RectTransform::Create("Clock", &plate->transform());
    clock->Place({0.0f, 0.5f}, {size.y * 0.5f, 0.0f}, glm::vec2(size.y * 0.62f));
    auto* dial = clock->gameObject().AddComponent<UIImage>();
    dial->SetSprite(UISprites::kCircle);
    dial->color = Color::Hex(0xD6DCFF);
    dial->raycastTarget = false;
    // Two hands at ten past the hour.
    const float dialSize = size.y * 0.62f;
    for (int hand = 0; hand < 2; ++hand) {
        RectTransform* h = RectTransform::Create(hand == 0 ? "HourHand" : "MinuteHand", &clock->transform());
        const float length = dialSize * (hand == 0 ? 0.28f : 0.38f);
        // The pivot is at the hand's lower end, placed on the dial's centre, so the rotation below
        // turns it about the centre as a clock's hand and not about its own middle.
        h->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {dialSize * 0.09f, length}, {0.5f, 0.0f});
        h->transform().SetLocalEulerAngles({0.0f, 0.0f, hand == 0 ? -60.0f : 30.0f});
        auto* bar = h->gameObject().AddComponent<UIImage>();
        bar->color = Color::Hex(0x25307E);
        bar->raycastTarget = false;
    }
    Engine::UIText* label = WindowLook::Label(plate->transform(), "Text", "", size.y * 0.3f,
                                              {size.y * 0.35f, 0.0f}, {size.x - size.y * 0.8f, size.y * 0.8f},
                                              WindowLook::kSoftTextColor, false);
    if (text) *text = label;
    Engine::CanvasGroup* group = Group(*plate);
    Show(group, false);
    return group;
}

// Card parts sit under "Content" and not on the card itself, so the content can be switched off
// while a stamp from SoldOut stays on the card. The texts start empty, and the buy button starts
// shown with the timer hidden.
ShopLook::Slot ShopLook::MakeSlot(Engine::Transform& parent, std::string_view name, glm::vec2 position, Color face,
                                  Color glow) {
    const glm::vec2 size = kSlotSize;
    // Value-initialised, so fields not filled here start as null or zero.
    Slot slot{};
    slot.card = Card(parent, name, position, size, face);
    slot.content = Stretched("Content", slot.card->transform(), {}, {});
    Engine::Transform& c = slot.content->transform();
    slot.title = WindowLook::Label(c, "Title", "", 44.0f, {0.0f, size.y * 0.5f - 58.0f}, {size.x - 30.0f, 64.0f});
    RectTransform* stage = WindowLook::Well(c, "Stage", {0.0f, 50.0f}, {size.x - 40.0f, 250.0f});
    Glow(stage->transform(), {0.0f, 0.0f}, 250.0f, glow);
    slot.picture = WindowLook::Picture(stage->transform(), "Picture", {0.0f, 0.0f}, {190.0f, 190.0f});
    slot.stage = stage;
    slot.caption = WindowLook::Label(c, "Caption", "", 36.0f, {0.0f, -128.0f}, {size.x - 30.0f, 52.0f},
                                     WindowLook::kSoftTextColor);
    slot.buyButton = WindowLook::MakeButton(c, "BuyButton", "", WindowLook::ButtonStyle::Green,
                                            {0.0f, -size.y * 0.5f + 75.0f}, {size.x - 46.0f, 104.0f});
    slot.priceText = WindowLook::Caption(*slot.buyButton);
    slot.buyButtonGroup = Group(*slot.buyButton->gameObject().GetComponent<RectTransform>());
    // Stands at the same place as the buy button, so the caller shows one and hides the other,
    // never both.
    slot.timerLabelGroup = TimerPlate(c, {0.0f, -size.y * 0.5f + 75.0f}, {size.x - 46.0f, 96.0f}, &slot.timerText);
    return slot;
}

RectTransform* ShopLook::Section(Engine::Transform& parent, std::string_view title, Color accent) {
    RectTransform* cell = RectTransform::Create("Section", &parent);
    // Hung by its top edge, so a height changed by ShopLayout's extra lines grows downwards and
    // the header stays put.
    cell->Place({0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, kSectionHeight}, {0.5f, 1.0f});
    RectTransform* header = RectTransform::Create("Header", &cell->transform());
    // The centre is 42 units down and the height 66, so 9 units stay free above.
    // ShopLayout::SectionAlignment counts on that margin (kOverHeader); change the two together.
    header->Place({0.5f, 1.0f}, {0.0f, -42.0f}, {560.0f, 66.0f});
    Rounded(*header, Color(accent.r * 0.55f, accent.g * 0.55f, accent.b * 0.55f, 0.9f), 0.8f);
    Rounded(*Stretched("Face", header->transform(), {0.0f, 6.0f}, {0.0f, 0.0f}), accent, 0.8f);
    WindowLook::Label(header->transform(), "Label", "<b>" + std::string(title) + "</b>", 44.0f, {0.0f, 4.0f},
                      {520.0f, 60.0f});
    // ShopLayout::PlaceCards finds this child by the name "Row" and moves its children in order,
    // so it should hold cards alone.
    RectTransform* row = RectTransform::Create("Row", &cell->transform());
    // Hung from the section's top, so the lines a narrow screen adds go downwards.
    row->Place({0.5f, 1.0f}, {0.0f, -kSectionHeight * 0.5f - 36.0f}, {1880.0f, kSlotSize.y});
    return cell;
}

// Centres n cards about the row's middle: three stand at -step, 0 and step, two at half a step to
// either side. ShopLayout measures its step from this function, so the gap of 20 is set here
// alone.
float ShopLook::SlotX(int i, int n) {
    const float step = kSlotSize.x + 20.0f;
    return (static_cast<float>(i) - 0.5f * static_cast<float>(n - 1)) * step;
}

std::string ShopLook::Amount(int value) {
    // Widened before the sign is turned, as the lowest int has no positive counterpart in an int.
    std::string digits = std::to_string(value < 0 ? -static_cast<int64_t>(value) : static_cast<int64_t>(value));
    // Goes from the right so that earlier insertions don't shift the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567. Three digits or fewer start at 0 or below and get no
    // comma.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
    return value < 0 ? "-" + digits : digits;
}

// Without the manager or its localisation the caption is empty, and the time is still returned,
// after a leading space.
std::string ShopLook::ResetCountdown(TimeSpan timeLeft) {
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    const std::string caption = hub && hub->Localization ? hub->Localization->resetCached : std::string();
    return caption + " " + Helper::FormatRemainingTime(timeLeft);
}

// Goes on the card itself, beside the slot's content. Its title uses the place, size and font of
// MakeSlot's title, so the name doesn't jump when the stamp replaces the content; keep the two in
// step.
RectTransform* ShopLook::SoldOut(RectTransform& card, std::string_view title) {
    RectTransform* stamp = RectTransform::Create("SoldOut", &card.transform());
    stamp->Stretch();
    // The card still says what it was, so a row of stamps reads as the offers that are done.
    WindowLook::Label(stamp->transform(), "Title", "<b>" + std::string(title) + "</b>", 44.0f,
                      {0.0f, kSlotSize.y * 0.5f - 58.0f}, {kSlotSize.x - 30.0f, 64.0f}, Color(1.0f, 1.0f, 1.0f, 0.7f));
    RectTransform* plate = RectTransform::Create("Plate", &stamp->transform());
    plate->Place({0.5f, 0.5f}, {0.0f, 20.0f}, {kSlotSize.x - 10.0f, 120.0f});
    Rounded(*plate, Color::Hex(0x8E1B2A), 0.7f);
    Rounded(*Stretched("Face", plate->transform(), {6.0f, 10.0f}, {6.0f, 6.0f}), Color::Hex(0xFF5A5F), 0.6f);
    // Level and on one line, shrunk to fit the longest language: text is laid out upright, so a
    // slanted or wrapped stamp reads as loose words.
    Engine::UIText* label = WindowLook::Label(plate->transform(), "Label", "<b>" + LocalizationManager::GetUIText("SoldOut") + "</b>",
                                      50.0f, {0.0f, 4.0f}, {kSlotSize.x - 40.0f, 90.0f});
    label->wordWrapping = false;
    label->autoSize = true;
    label->minFontSize = 28.0f;
    WindowLook::Label(stamp->transform(), "Tick", "<b>\u2714</b>", 120.0f, {0.0f, -170.0f}, {200.0f, 160.0f},
                      Color::Hex(0x3DD15F));
    // Starts flat and inactive, ready to pop in: whoever shows it must both activate it and bring
    // its scale up, or nothing is seen.
    stamp->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    stamp->gameObject().SetActive(false);
    return stamp;
}

// One item, or a slot without a stage, gets just the plain picture. Otherwise up to four copies go
// behind it: a count of 3 adds two, 5 or more adds four. Earlier copies aren't removed, so call it
// once for a slot.
void ShopLook::Pile(Slot& slot, std::string_view sprite, int count) {
    if (!slot.stage || !slot.picture || count <= 1) {
        if (slot.picture) slot.picture->SetSprite(sprite);
        return;
    }
    // A heap: the others behind and around the front one, which keeps the slot's picture.
    const glm::vec2 places[] = {{-58.0f, -34.0f}, {58.0f, -34.0f}, {-36.0f, 42.0f}, {40.0f, 44.0f}};
    const int behind = std::min(count - 1, 4);
    for (int i = 0; i < behind; ++i) {
        UIImage* extra = WindowLook::Picture(slot.stage->transform(), "Heap" + std::to_string(i), places[i], {130.0f, 130.0f});
        extra->SetSprite(sprite);
        // Sent to the back so the slot's picture stays in front; of the copies, the last one made
        // ends up rearmost.
        extra->transform().SetAsFirstSibling();
    }
    // After the loop, because the copies were put behind the glow too. The stage must have a child
    // named "Glow", as MakeSlot gives it.
    slot.stage->transform().Find("Glow")->SetAsFirstSibling();
    slot.picture->SetSprite(sprite);
    // Down from MakeSlot's 190, so the copies around it can be seen.
    slot.picture->gameObject().GetComponent<RectTransform>()->SetSizeDelta({160.0f, 160.0f});
}

// Reuses a group that is already there, so calling it again on the same rect doesn't add a second.
Engine::CanvasGroup* ShopLook::Group(RectTransform& rect) {
    auto* group = rect.gameObject().GetComponent<Engine::CanvasGroup>();
    return group ? group : rect.gameObject().AddComponent<Engine::CanvasGroup>();
}

// Sets both the alpha and the active state, so undoing a hide needs both as well; going through
// here keeps them together. A null group is ignored.
void ShopLook::Show(Engine::CanvasGroup* group, bool visible) {
    if (!group) return;
    group->alpha = visible ? 1.0f : 0.0f;
    group->gameObject().SetActive(visible);
}

Engine::Button* ShopLook::Tab(Engine::Transform& parent, std::string_view name, std::string_view caption,
                              glm::vec2 position, glm::vec2 size) {
    return WindowLook::MakeButton(parent, name, caption, WindowLook::ButtonStyle::Blue, position, size);
}

RectTransform* ShopLook::Focus(Engine::Transform& parent, glm::vec2 size) {
    RectTransform* focus = RectTransform::Create("Focus", &parent);
    // Centred 14 units under the parent's bottom edge. ShopLayout leaves 20 units for the marker
    // under a row of tabs, which fits one up to 12 high.
    focus->Place({0.5f, 0.0f}, {0.0f, -14.0f}, size);
    Rounded(*focus, Color::Hex(0xFFD23F), 0.4f);
    return focus;
}

// Makes the marker a child of the chosen tab, so it follows the tab when the layout moves or
// scales it. As first sibling it draws behind the tab's caption and other children.
void ShopLook::MoveFocus(RectTransform& focus, const RectTransform& tab) {
    // Under the tab at its own height: only the sideways place follows the tab.
    const float y = focus.anchoredPosition().y;
    focus.transform().SetParent(&tab.transform(), false);
    focus.transform().SetAsFirstSibling();
    focus.SetAnchoredPosition({0.0f, y});
}

}  // namespace Zelmora::Game
