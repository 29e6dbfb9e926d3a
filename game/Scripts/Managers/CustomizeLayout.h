// Where the customise screen's parts sit on a screen of any shape and interface size: its tabs
// follow the shop's header rule (beside the title where the width allows, else under it), and the
// preview stands at its designed place over the middle, drawn smaller where the width asks and
// lowered under the tabs where they stand under the title. The buy button and the list of items
// keep their designed places from the middle and the bottom. At 16:9 and the designed size
// everything sits where it was designed.
#pragma once

#include "engine/ui/LayoutBox.h"
#include "game/Scripts/Scenes/ScreenLayout.h"
#include "game/Scripts/Scenes/ShopLayout.h"

#include <glm/vec2.hpp>

namespace Zelmora::Engine {
class RectTransform;
}

namespace Zelmora::Game {

class CustomizeLayout : public ScreenLayout {
public:
    static ShopLayout::Header ArrangeHeader(glm::vec2 canvas, float bar = TopBar::kDesignedHeight);
    // The preview panel on a canvas of this size under this header.
    static Engine::LayoutBox ArrangePanel(glm::vec2 canvas, const ShopLayout::Header& header);

    Engine::RectTransform* tabs = nullptr;
    // Anchored at the screen's middle (its height opens from there): only moved and scaled.
    Engine::RectTransform* panel = nullptr;

    void Apply(glm::vec2 canvas, float bar) override;
};

}  // namespace Zelmora::Game
