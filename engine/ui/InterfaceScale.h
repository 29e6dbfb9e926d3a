// The player's interface size, on top of each canvas's fit to the screen: 1 draws the interface as
// designed, 0.8 smaller. Above 1 a canvas grows only as far as its reference area stays on the
// screen: the screens are laid out on that area, and a canvas fitted to the screen by width,
// height or a blend has no room left on one side, so today nothing is drawn larger than designed.
// Every canvas's scale factor includes it.
#pragma once

namespace Zelmora::Engine {

class InterfaceScale {
public:
    static constexpr float kMinimum = 0.5f;
    static constexpr float kMaximum = 2.0f;
    static inline float value = 1.0f;
};

}  // namespace Zelmora::Engine
