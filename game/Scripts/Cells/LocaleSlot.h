// One language of the language picker: a tappable card with the language's flag and name. The
// card's face takes the catalogue's colour for a plain or the highlighted entry, and the
// highlighted one also wears an orange ring and a tick, so the choice reads at a glance over the
// blue window. LanguageSelector builds one per language, in language order, and highlights them
// through SetActive.
#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace Zelmora::Engine {
class Button;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class LocaleSlot : public Engine::Component {
public:
    // The card's face, coloured defaultColor or selectedColor.
    Engine::Handle<Engine::UIImage> slotImage;
    Engine::Handle<Engine::UIImage> flagImage;
    Engine::Handle<Engine::UIText> nameText;
    Engine::Handle<Engine::Button> button;
    // The ring around the card and the tick badge on its corner, shown only while highlighted.
    Engine::Handle<Engine::UIImage> ring;
    Engine::Handle<Engine::UIImage> tick;
    // The catalogue's languageDefaultColor and languageSelectedColor, taken when the slot is built.
    Engine::Color defaultColor = Engine::Color::White();
    Engine::Color selectedColor = Engine::Color::White();

    // Shows the card as the highlighted entry (true) or a plain one.
    void SetActive(bool value);
    bool isHighlighted() const { return highlighted; }

private:
    bool highlighted = false;
};

}  // namespace Zelmora::Game
