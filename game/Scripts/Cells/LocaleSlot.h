// One language of the language picker: a tappable entry with the language's flag and name on a
// background whose colour tells whether it is the highlighted choice. LanguageSelector builds
// one per language, in language order, and highlights them through SetActive.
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
    Engine::Handle<Engine::UIImage> slotImage;
    Engine::Handle<Engine::UIImage> flagImage;
    Engine::Handle<Engine::UIText> nameText;
    Engine::Handle<Engine::Button> button;
    // The catalogue's languageDefaultColor and languageSelectedColor, taken when the slot is built.
    Engine::Color defaultColor = Engine::Color::White();
    Engine::Color selectedColor = Engine::Color::White();

    // Colours the background as the highlighted entry (true) or a plain one.
    void SetActive(bool value);
    bool isHighlighted() const { return highlighted; }

private:
    bool highlighted = false;
};

}  // namespace Zelmora::Game
