// The building blocks every window template is made of, so all windows share one look: a soft
// shadow under an outlined rounded body with a title ribbon, labels with a drop shadow, and chunky
// coloured buttons with a darker lip under them that sink a little when pressed. The window
// classes' Build functions (the templates the window manager registers) call these; the names
// given to the pieces are the paths that tests and scripted flows tap.
#pragma once

#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>

#include <string_view>

namespace Zelmora::Engine {
class Button;
class CanvasGroup;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class BaseModal;

class WindowLook {
public:
    enum class ButtonStyle { Green, Blue, Red, Yellow, Purple };

    static constexpr Engine::Color kBodyColor = Engine::Color::Hex(0x3B4BB8);
    static constexpr Engine::Color kOutlineColor = Engine::Color::Hex(0x1A2160);
    static constexpr Engine::Color kWellColor = Engine::Color::Hex(0x25307E);
    static constexpr Engine::Color kRibbonColor = Engine::Color::Hex(0xFF9F1C);
    static constexpr Engine::Color kTextColor = Engine::Color::Hex(0xFFFFFF);
    static constexpr Engine::Color kSoftTextColor = Engine::Color::Hex(0xD6DCFF);
    // Amounts, prizes and headings that should catch the eye.
    // What sticks out of a body (the title ribbon above, the shadow below) and a little air: the
    // room a window keeps around its body on the screen.
    static constexpr glm::vec2 kFitMargin{48.0f, 76.0f};
    // The title ribbon's width as a share of its body's.
    static constexpr float kTitleBarShare = 0.72f;
    static constexpr Engine::Color kGoldTextColor = Engine::Color::Hex(0xFFD54F);

    // A window's root: stretched over its parent, no picture of its own (taps around the body
    // reach the dimmed background behind), with the canvas group its fades work on.
    static Engine::RectTransform* Root(std::string_view name, Engine::Transform* parent,
                                       Engine::CanvasGroup** group = nullptr);
    // A window of type T (a BaseModal) on a new Root with its Body, the window's canvas group and
    // body set; answers the window and, in body, the body to fill.
    template <typename T>
    static T* Window(std::string_view name, Engine::Transform* parent, glm::vec2 size, std::string_view title,
                     Engine::RectTransform*& body) {
        Engine::CanvasGroup* group = nullptr;
        Engine::RectTransform* root = Root(name, parent, &group);
        T* window = root->gameObject().template AddComponent<T>();
        window->canvasGroup = group;
        body = Body(*root, size, title);
        window->modalTransform = &body->transform();
        return window;
    }
    // The body ("Body") centred in root: shadow, outline, face and a title ribbon on its top edge.
    static Engine::RectTransform* Body(Engine::RectTransform& root, glm::vec2 size, std::string_view title);
    // A darker recess in the body for a picture or a price, centred at position.
    static Engine::RectTransform* Well(Engine::Transform& parent, std::string_view name, glm::vec2 position,
                                       glm::vec2 size);
    // A label centred at position; with shadow, a dark copy a few units below gives it depth.
    static Engine::UIText* Label(Engine::Transform& parent, std::string_view name, std::string_view text,
                                 float fontSize, glm::vec2 position, glm::vec2 size,
                                 Engine::Color color = kTextColor, bool shadow = true);
    // A picture centred at position, keeping the sprite's proportions.
    static Engine::UIImage* Picture(Engine::Transform& parent, std::string_view name, glm::vec2 position,
                                    glm::vec2 size);
    // One number of a run in a recess centred at position: an icon ("Icon") over the number
    // ("Value") and what it counts ("Caption") under it, each in proportion to the tile's height.
    struct StatTile {
        Engine::RectTransform* root;
        Engine::UIImage* icon;
        Engine::UIText* value;
    };
    static StatTile MakeStatTile(Engine::Transform& parent, std::string_view name, glm::vec2 position, glm::vec2 size,
                                 std::string_view caption);
    // A button centred at position with a bold caption ("<name>/Label").
    static Engine::Button* MakeButton(Engine::Transform& parent, std::string_view name, std::string_view caption,
                                      ButtonStyle style, glm::vec2 position, glm::vec2 size = {340.0f, 120.0f});
    // A round red close button ("CloseButton") on the body's top-right corner that asks the
    // window to close (CloseModal, so a window that may not be closed stays).
    static Engine::Button* CloseButton(Engine::RectTransform& body, BaseModal& window);
    // The title label on the ribbon of a body made by Body (null when it has none).
    static Engine::UIText* Title(Engine::RectTransform& body);
    // The caption label of a button made by MakeButton.
    static Engine::UIText* Caption(Engine::Button& button);
};

}  // namespace Zelmora::Game
