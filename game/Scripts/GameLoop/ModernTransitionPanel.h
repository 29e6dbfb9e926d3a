// The curtain between the menu (or a match's results) and a match: two curtains close from the
// top and bottom edges, a circle swells from the middle to cover the screen, the game's logo pops
// in and fades, and a spinner turns until the match is ready. It lives on a canvas of its own over
// everything else and survives scene loads; the hub builds one and hands its two animations to
// the window manager, whose StartTransitionAnim and HideResult play them.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Zelmora::Engine {
class CanvasGroup;
class GameObject;
class Graphic;
class RectTransform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class ModernTransitionPanel : public Engine::Component {
public:
    static constexpr const char* kCanvasName = "TransitionCanvas";
    static constexpr int kCanvasSortingOrder = 200;
    static constexpr float kCurtainSeconds = 0.3f;
    static constexpr float kWaveSeconds = 0.9f;
    static constexpr float kWaveScale = 25.0f;
    // The bottom curtain's vertical scale when closed (it stands on the bottom edge).
    static constexpr float kBottomCoveredScale = 1.0f;
    static constexpr float kLogoFadeInSeconds = 0.5f;
    static constexpr float kLogoPopSeconds = 0.4f;
    static constexpr float kLogoFadeOutSeconds = 0.25f;
    static constexpr float kHoldSeconds = 0.3f;
    static constexpr float kSpinSeconds = 1.0f;
    static constexpr float kSpinnerFadeSeconds = 0.2f;
    // From StartAnimation to its completion: curtains, wave, logo out, hold.
    static constexpr float kCoverSeconds = kCurtainSeconds + kWaveSeconds + kLogoFadeOutSeconds + kHoldSeconds;

    Engine::RectTransform* topGradient = nullptr;
    // Grows up from the bottom edge.
    Engine::RectTransform* bottomGradient = nullptr;
    Engine::Graphic* gameLogoImage = nullptr;
    Engine::RectTransform* waveImage = nullptr;
    Engine::CanvasGroup* loadingCircle = nullptr;
    // The part that is switched on while the curtain is in use.
    Engine::GameObject* panel = nullptr;
    Engine::Sequence sequence;
    Engine::Tween alpha;
    Engine::Tween rotation;
    // SEAM: starts the match once the arena is uncovered. The match scene starts itself today,
    // so nothing is set here until it leaves that to us.
    static inline std::function<void()> startTheGame;

    static ModernTransitionPanel* Build();

    void StartAnimation(std::function<void()> onComplete);
    void ReverseAnimation();
    void DoAlpha();
    // Whether the curtain is on screen.
    bool IsCovering() const;

    void OnDestroy() override;

private:
    void Complete();
};

}  // namespace Zelmora::Game
