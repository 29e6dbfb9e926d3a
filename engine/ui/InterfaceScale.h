// The player's interface size, on top of each canvas's fit to the screen: 1 draws the interface as
// designed, 0.8 smaller, 1.5 half as large again. Above 1 a canvas grows only while it stays as
// large as the smallest area its screen's layout holds in (Canvas::minimumSize), so a screen that
// reflows grows and a fixed one stays as designed. Every canvas's scale factor includes it.
#pragma once

namespace Zelmora::Engine {

class InterfaceScale {
public:
    static constexpr float kMinimum = 0.5f;
    static constexpr float kMaximum = 2.0f;
    static inline float value = 1.0f;
};

}  // namespace Zelmora::Engine
