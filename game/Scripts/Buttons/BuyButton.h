// The base of the buy buttons of the skins and customise screens: the item it points at by index,
// the button and its price label. Purchase runs on a press; the derived buttons decide what a
// press does (buy after a confirmation, select an owned item, open a special worm's route).
#pragma once

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include <string>
#include <string_view>

namespace Zelmora::Engine {
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class BuyButton : public Engine::Component {
public:
    int itemIndex = 0;
    Engine::UIImage* buttonImage = nullptr;
    Engine::Button* button = nullptr;
    Engine::UIText* priceText = nullptr;

    virtual void Purchase() {}
    virtual void SetItemIndex(int index) { itemIndex = index; }
    void SetPrice(std::string_view price);
    void SetColor(Engine::Color colour);

    // Hooks a button made with WindowLook to a buy button of type T on the same object.
    template <typename T>
    static T* Attach(Engine::Button& target);

protected:
    // Shows what the button now does: the item in use greys the button out (the catalogue's
    // disabledColor) and takes no press; anything else is pressable (activeColor). The label
    // takes the colour; answers the text.
    std::string Present(bool inUse, std::string text, Engine::Color labelColour);

private:
    void Wire(Engine::Button& target);
};

template <typename T>
T* BuyButton::Attach(Engine::Button& target) {
    T* buy = target.gameObject().template AddComponent<T>();
    buy->Wire(target);
    return buy;
}

}  // namespace Zelmora::Game
