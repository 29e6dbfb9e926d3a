// The pieces the game's own screens share (loading screen, menu, the screens still to come): a
// canvas named after the screen, a deep-blue backdrop scattered with soft glowing food, the
// game's title and a worm drawn from the selected skin. Scene builders call these; the names they
// give are the paths flows and tests tap.
#pragma once

#include <string_view>

#include "engine/render/Color.h"

#include <glm/vec2.hpp>

namespace Zelmora::Engine {
class Button;
class Canvas;
class Slider;
class RectTransform;
class Selectable;
class Transform;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

struct GameConfig;

class ScreenLook {
public:
    // A canvas at the game's reference resolution, with the event system when there is none.
    static Engine::Canvas* MakeCanvas(std::string_view name);
    // Stretched over the canvas: the backdrop and its scattered lights.
    static void Backdrop(Engine::Transform& canvas);
    // The bobbing title "SQUIRMIX" centred at height y above the middle.
    static Engine::UIText* Title(Engine::Transform& parent, float y, float fontSize);
    // A worm of the catalogue's skin (head and body segments on a gentle wave) centred at y.
    static Engine::RectTransform* Worm(Engine::Transform& parent, const GameConfig& config, int skin, float y,
                                       int segments);
    // A progress bar ("<name>" with "Fill") centred at position: a dark rounded track and a
    // coloured fill, driven by its slider (which takes no taps).
    static Engine::Slider* ProgressBar(Engine::Transform& parent, std::string_view name, glm::vec2 position,
                                       glm::vec2 size, Engine::Color fill);
    // The yellow button ("BackButton") in the screen's bottom-left corner that leads back to the
    // menu.
    static Engine::Button* BackButton(Engine::Transform& screen);
    // Makes a list row with nothing to press a stop of the controller's and the arrows' focus, so
    // a player without a pointer can walk down the whole list (it scrolls along) and read every
    // row. The row looks the same in every state; its face takes the taps, passing drags on to
    // the list. A row that shows a button of its own switches its stop off while it does.
    static Engine::Selectable* FocusStop(Engine::RectTransform& row, Engine::UIImage& face);
};

}  // namespace Zelmora::Game
