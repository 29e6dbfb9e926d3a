// The player's interface size, on top of each canvas's fit to the screen: 1 draws the interface as
// designed, 1.5 half as large again. Every canvas's scale factor includes it.
#pragma once

namespace Zelmora::Engine {

class InterfaceScale {
public:
    static constexpr float kMinimum = 0.5f;
    static constexpr float kMaximum = 2.0f;
    static inline float value = 1.0f;
};

}  // namespace Zelmora::Engine
