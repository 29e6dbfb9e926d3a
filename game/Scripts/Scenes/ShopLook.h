// The pieces the shop and the collection screens (skins, foods and backgrounds) share, on top of
// the windows' look: the screen's frame (backdrop, a back button and a title ribbon under the top
// bar), a tab row with its focus marker, item cards with a coloured face, a glow behind their
// picture and a corner ribbon, and a countdown plate that takes a buy button's place for the rest
// of the day. Screen builders call these; the names given are the paths flows tap.
#pragma once

#include "engine/render/Color.h"
#include "framework/Scripts/Helper.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <glm/vec2.hpp>

#include <string>
#include <string_view>

namespace Zelmora::Engine {
class Button;
class CanvasGroup;
class RectTransform;
class Transform;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class UINotificationBadge;

class ShopLook {
public:
    // The top of the screen the top bar leaves free, in canvas units from the top edge.
    static constexpr float kTopBarHeight = 150.0f;
    // The header row under it: the back button and the title ribbon beside it, their middles this
    // far from the top edge and from the left edge.
    static constexpr float kHeaderFromTop = kTopBarHeight + 85.0f;
    static constexpr float kBackX = 110.0f;
    static constexpr glm::vec2 kBackSize{130.0f, 110.0f};
    static constexpr float kTitleX = 360.0f;
    static constexpr glm::vec2 kTitleSize{310.0f, 96.0f};

    // "Screen", stretched over the canvas, with the backdrop behind it, the back button to the menu
    // ("Screen/BackButton") on the left of the header row and the title ribbon ("Screen/Title").
    static Engine::RectTransform* Frame(Engine::Transform& canvas, std::string_view title);

    // A menu button that leads to a scene: a tile with an icon and a caption under it.
    static Engine::Button* SceneTile(Engine::Transform& parent, std::string_view name, std::string_view caption,
                                     std::string_view icon, glm::vec2 position, SceneType scene);

    // A card: dark outline, a face of the given colour with a lighter top, centred at position.
    static Engine::RectTransform* Card(Engine::Transform& parent, std::string_view name, glm::vec2 position,
                                       glm::vec2 size, Engine::Color face);
    // A soft round light behind a picture.
    static Engine::UIImage* Glow(Engine::Transform& parent, glm::vec2 position, float size, Engine::Color colour);
    // A small slanted ribbon on a card's top-left corner ("Ribbon/Label").
    static Engine::UIText* CornerRibbon(Engine::RectTransform& card, std::string_view text, Engine::Color colour);
    // The attention badge of a free slot ("Content/Badge") on its top-right corner.
    static UINotificationBadge* SlotBadge(Engine::RectTransform& content, UINotificationType type);
    // The plate shown instead of a used free claim's button: "TimerLabel" with the countdown text
    // ("TimerLabel/Text"); its group starts hidden.
    static Engine::CanvasGroup* TimerPlate(Engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                                           Engine::UIText** text);
    // One slot of a shop section: a card whose "Content" holds a title ("Title"), a picture on a
    // glow ("Stage/Picture"), a line under it ("Caption"), and at its foot a buy button
    // ("BuyButton", whose caption is the price) that a countdown plate ("TimerLabel") replaces once
    // a free claim is used.
    struct Slot {
        Engine::RectTransform* card;
        Engine::RectTransform* content;
        Engine::RectTransform* stage;
        Engine::UIText* title;
        Engine::UIImage* picture;
        Engine::UIText* caption;
        Engine::Button* buyButton;
        Engine::UIText* priceText;
        Engine::CanvasGroup* buyButtonGroup;
        Engine::CanvasGroup* timerLabelGroup;
        Engine::UIText* timerText;
    };
    static constexpr glm::vec2 kSlotSize{286.0f, 560.0f};
    // A section cell's height with one line of slots.
    static constexpr float kSectionHeight = 760.0f;
    static Slot MakeSlot(Engine::Transform& parent, std::string_view name, glm::vec2 position, Engine::Color face,
                         Engine::Color glow);

    // A shop section's cell: an element under the list's content with a header ribbon of its
    // title ("Header/Label"); the slots go on its "Row", centred below the header (ShopLayout
    // moves them into more lines on a narrow screen).
    static Engine::RectTransform* Section(Engine::Transform& parent, std::string_view title, Engine::Color accent);
    // The x of slot i of n across a section's row, kSlotSize wide with a gap between.
    static float SlotX(int i, int n);

    // An amount with thousands separators, whatever the language: 1,500.
    static std::string Amount(int value);
    // The countdown of a daily claim: the cached "Resets in" and the time left.
    static std::string ResetCountdown(TimeSpan timeLeft);

    // The slot's picture as a heap of count copies (bigger packs, bigger heaps).
    static void Pile(Slot& slot, std::string_view sprite, int count);

    // The stamp a sold-out offer shows in place of its content ("SoldOut", under the offer's
    // title), hidden at first.
    static Engine::RectTransform* SoldOut(Engine::RectTransform& card, std::string_view title);

    // A group on an element, for showing it and hiding it in turn.
    static Engine::CanvasGroup* Group(Engine::RectTransform& rect);
    static void Show(Engine::CanvasGroup* group, bool visible);

    // A tab of a row: a button in the navigation look whose caption is the tab's text.
    static Engine::Button* Tab(Engine::Transform& parent, std::string_view name, std::string_view caption,
                               glm::vec2 position, glm::vec2 size);
    // The focus marker under the tabs: a bright bar, placed under one tab by MoveFocus.
    static Engine::RectTransform* Focus(Engine::Transform& parent, glm::vec2 size);
    static void MoveFocus(Engine::RectTransform& focus, const Engine::RectTransform& tab);
};

}  // namespace Zelmora::Game
